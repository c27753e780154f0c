/*
 * Filters the application's events from construction to destruction and swallows user input.
 * Events of other kinds, such as painting and timers, pass, so the window stays alive during long
 * work. Input for the open widget and its children also passes, apart from Escape, which calls
 * onEscape_.
 */
#include "InputBlocker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget* open, std::function<void()> onEscape)
    : open_(open), onEscape_(std::move(onEscape))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    // What arrived since the last look must not act once the work is over.
    QCoreApplication::processEvents();
    // Removed last: without the filter, processEvents would deliver the waiting clicks and keys to
    // their widgets.
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsUserInput(event->type()))
        return false;
    // A window hands its input on to its widgets, which are looked at in turn.
    if (qobject_cast<QWindow*>(watched))
        return false;
    // Tested before the open widget, so Escape works wherever the focus is; it is swallowed even
    // with no action given.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (onEscape_)
            onEscape_();
        return true;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    // open_ becomes null if its widget is deleted, and then no widget is open.
    const bool open = open_ && widget && (widget == open_ || open_->isAncestorOf(widget));
    return !open;
}
