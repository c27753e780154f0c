#pragma once

#include <QJsonObject>
#include <QString>

namespace cli {

// Writes `object` to stdout as one line of compact JSON.
void PrintJson(const QJsonObject& object);

// Sets `key` to `path` as UTF-8 text. A path whose bytes are not valid UTF-8 gets U+FFFD in
// their place there, and its exact bytes in base64 under `key` + "_raw", so that a script can
// still reach the file.
void SetJsonPath(QJsonObject& object, const QString& key, const QString& path);

} // namespace cli
