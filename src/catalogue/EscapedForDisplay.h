#pragma once

#include <QString>

// The text with every character that would not show as itself on one line written as an
// escape: "\n", "\r", "\t", "\uXXXX" for other control characters and the line and paragraph
// separators, and "\\" for the backslash itself, so that each escaped form reads back one
// way. Everything else stays as it is.
[[nodiscard]] QString EscapedForDisplay(const QString& text);
