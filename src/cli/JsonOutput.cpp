#include "JsonOutput.h"

#include "Console.h"
#include "platform/PathCodec.h"

#include <QJsonDocument>

namespace cli {

void PrintJson(const QJsonObject& object)
{
    PrintOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void SetJsonPath(QJsonObject& object, const QString& key, const QString& path)
{
    const QByteArray bytes = platform::EncodePath(path);
    // Decoding as plain UTF-8 replaces each byte that is not part of it.
    const QString text = QString::fromUtf8(bytes);
    object.insert(key, text);
    if (text.toUtf8() != bytes)
        object.insert(key + QStringLiteral("_raw"), QString::fromLatin1(bytes.toBase64()));
}

} // namespace cli
