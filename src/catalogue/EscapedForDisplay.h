#pragma once

#include <QString>

// The text as the window shows it on one line: every character that would not show as itself
// written as an escape, "\n", "\r", "\t", "\xHH" for a byte of a name that is no UTF-8, and
// "\uHHHH" for other control characters and the line and paragraph separators. A backslash
// shows as itself. Everything else stays as it is.
[[nodiscard]] QString EscapedForDisplay(const QString& text);

// The same escapes for the command line's output, with a backslash written "\\", so that each
// escaped line reads back one way.
[[nodiscard]] QString EscapedForConsole(const QString& text);

// True when `text` is printable ASCII without a backslash, as most names are: both escapes
// leave it as it is, and its units are its bytes.
[[nodiscard]] bool ShownAsIs(QStringView text);
