#pragma once

#include "NameComposer.h"

#include <optional>

// What the running number counts: every file of the run, or each date or each folder anew.
enum class CountMode
{
    Run,
    Day,
    Folder
};

// The naming scheme as the controls of "Rename Option" hold it at one moment.
struct NamingScheme
{
    QString Prefix;
    Separator Sep;
    bool AddDate = false;
    qint32 Start = 1;
    qint32 Increment = 1;
    qint32 Digits = 1;
    bool AddTime = false;
    bool AddCamera = false;
    bool KeepName = false;
    CountMode Count = CountMode::Run;
    qint64 ClockOffset = 0; // seconds added to every capture time
};

// What one new name is made of besides the scheme.
struct NameFacts
{
    QString Date;    // YYYYMMDD
    QString Time;    // HHMMSS
    QString Camera;  // the model as the picture names it
    QString OldName; // the file's name without its extension
};

// The new name of the n-th file (n counts from 1) without its extension: prefix, date, time,
// counter, camera and old name, each only when the scheme asks for it.
[[nodiscard]] QString NameStem(const NamingScheme& scheme, const NameFacts& facts, qint32 n);

// The n-th example name the window shows: taken on 2009-06-28 at 10:15:00 by "Camera", its
// old name "IMG_0001".
[[nodiscard]] QString ExampleStem(const NamingScheme& scheme, qint32 n);

// Whether a file name fits the file system's limit of 255 bytes.
[[nodiscard]] bool NameFits(const QString& name);

// "+h:mm" or "-h:mm" (the sign may be left out for "+"; the empty text is no offset) as
// seconds; no value for any other text.
[[nodiscard]] std::optional<qint64> ParseClockOffset(const QString& text);
// The text of an offset as ParseClockOffset reads it: empty for none.
[[nodiscard]] QString ClockOffsetText(qint64 seconds);
// How ParseClockOffset wants its text, for the messages that refuse another.
inline constexpr char16_t ClockOffsetForm[] = u"+h:mm or -h:mm";

// The output folder text as the build and the run use it: trimmed, and ending with the
// separator unless it is empty.
[[nodiscard]] QString NormaliseOutputFolder(const QString& text);
