#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace platform {

// Every modal box, the folder dialog and every hand-over to the desktop go through here.
// A test calls startScripting(): nothing is shown from then on, answers come from what the
// test queued, and every box and opened address is recorded for the test to read.
class Dialogs
{
public:
    enum class Button
    {
        Yes,
        No,
        Ok
    };
    enum class Icon
    {
        Question,
        Error,
        Information,
        Warning
    };

    struct Shown
    {
        Icon icon;
        QString title;
        QString text;
    };

    // Yes/No question; anything but Yes (Escape, the close box) answers No.
    static Button question(QWidget* parent, const QString& title, const QString& text);
    // A box with one OK button.
    static void message(QWidget* parent, Icon icon, const QString& title, const QString& text);
    // The text the user typed, starting from `text`, or nothing when the user cancels.
    static std::optional<QString> text(QWidget* parent, const QString& title, const QString& label,
                                       const QString& text = {});
    // The chosen folder, or nothing when the user cancels.
    static std::optional<QString> existingDirectory(QWidget* parent, const QString& title);
    // False when the desktop declined: it has no program for such an address.
    static bool openUrl(const QUrl& url);

    static void startScripting();
    static bool scripting();
    static void setNextAnswer(Button answer);
    static void setNextDirectory(std::optional<QString> folder);
    static void setNextText(std::optional<QString> text);
    // Whether the desktop takes the next address opened; it takes every one by default.
    static void setNextOpened(bool opened);
    static QList<Shown> takeShown();
    static QList<QUrl> takeOpened();
};

// The file address of a local path, whatever bytes its name holds; a relative path stays a
// relative address.
[[nodiscard]] QUrl LocalFileUrl(const QString& path);

} // namespace platform
