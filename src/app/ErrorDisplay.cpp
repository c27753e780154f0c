/*
 * Turns a handler's message into the text of a modal error box. The message is translated before
 * the full stop is added, so the translation gets it unchanged.
 */
#include "ErrorDisplay.h"

#include "dialogs/Dialogs.h"
#include "run/TranslatedLine.h"

QString ErrorBoxText(const QString& message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void ShowHandlerError(QWidget* parent, const QString& message)
{
    platform::Dialogs::message(parent, platform::Dialogs::Icon::Error, QStringLiteral("Quentora"),
                               ErrorBoxText(TranslatedLine(message)));
}
