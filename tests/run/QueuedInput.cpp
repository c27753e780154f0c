/*
 * Feeds mouse and key events into Qt's window system queue instead of sending them to the widget
 * directly. Both functions return before the events are handled.
 */
#include "QueuedInput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void QueueClick(QWidget* widget)
{
    // The handle is null until the top-level widget has a native window, so the window must have
    // been created first.
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    // The button state is the one after the event, so none is held on release.
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void QueueKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Letter keys carry lower-case text, Key_C giving "c", whatever the modifiers; other keys
    // carry none.
    const QString text = key >= Qt::Key_A && key <= Qt::Key_Z
                             ? QString(QChar(char16_t('a' + (key - Qt::Key_A))))
                             : QString();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent(window->window()->windowHandle(), type, key,
                                               modifiers, text);
}
