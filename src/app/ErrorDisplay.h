#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

// An error a handler does not handle itself; its text is shown to the user.
class QuentoraError : public std::exception
{
public:
    explicit QuentoraError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8())
    {
    }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text of the error box: the message with a full stop unless it already ends with one.
[[nodiscard]] QString ErrorBoxText(const QString& message);

// The one place where errors that escape a handler end: a modal error box titled "Quentora".
void ShowHandlerError(QWidget* parent, const QString& message);

// Runs a handler, showing whatever it throws; no exception reaches Qt's event loop.
template <class F> void RunGuarded(QWidget* parent, F&& handler)
{
    try {
        std::forward<F>(handler)();
    } catch (const QuentoraError& e) {
        ShowHandlerError(parent, e.message());
    } catch (const std::exception& e) {
        ShowHandlerError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowHandlerError(parent, QStringLiteral("Unknown error"));
    }
}
