#include "InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

int depth = 0;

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

InputBlocker::InputBlocker()
{
    if (depth++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    if (depth == 1) {
        // What arrived since the last look must not wait for the pass's end to act.
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    --depth;
}

bool InputBlocker::active()
{
    return depth > 0;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    return IsUserInput(event->type()) || QObject::eventFilter(watched, event);
}
