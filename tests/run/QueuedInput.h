#pragma once

#include <Qt>

class QWidget;

// Input queued the way the window system queues it: it waits in the event queue until the
// application next looks at it, as a click or a key press during long work does.
void QueueClick(QWidget* widget);
void QueueKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
