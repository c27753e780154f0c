#pragma once

#include <QString>

// Removes every leading and trailing character whose code is 32 or below (blanks and control
// characters); QString::trimmed() knows other white space and not the control characters.
[[nodiscard]] QString TrimText(const QString& text);

// The separator of the scheme: "-" before "_", else none (and the flag clear).
struct Separator
{
    QString Text;
    bool Flag = false;
};
[[nodiscard]] Separator SchemeSeparator(bool dash, bool underscore);

// Why no new name can be made with `prefix` (it holds "/" or a NUL); empty when one can.
[[nodiscard]] QString PrefixProblem(const QString& prefix);

// The camera model as a name can hold it: trimmed, each of / \ : * ? " < > | and each control
// character turned into "_".
[[nodiscard]] QString CameraName(const QString& model);

// A file name without its extension (the text from its last dot).
[[nodiscard]] QString OldNameOf(const QString& name);

// `text` joined to what comes before it by the separator, or by "_" when none is chosen;
// nothing when `text` is empty.
[[nodiscard]] QString JoinedPart(const QString& text, const Separator& separator);

[[nodiscard]] QString PrefixPart(const QString& prefix, const QString& separator, bool flag);
// The date (or the time) part: the text, followed by the separator when one is chosen.
[[nodiscard]] QString DatePart(const QString& date, const QString& separator, bool addDate,
                               bool flag);
// The longest file name, in bytes (NAME_MAX); the counter's characters are one byte each.
constexpr qint32 MaxNamePartLength = 255;

// start + increment * (n - 1) in 32-bit arithmetic that wraps, padded with zeros to `digits`
// but never beyond MaxNamePartLength characters.
[[nodiscard]] QString CounterPart(qint32 start, qint32 increment, qint32 digits, qint32 n);
