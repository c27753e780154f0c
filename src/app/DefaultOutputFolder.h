#pragma once

#include <QString>

// The default output folder: "quentora" directly in `home`; the root gets no second separator.
[[nodiscard]] QString DefaultOutputFolder(const QString& home);
