/*
 * Lets a splitter handle close the pane before it when a left-button drag comes too near that
 * pane's start, and leaves other moves to Qt.
 */
#include "SnapSplitter.h"

#include <QMouseEvent>

class SnapHandle : public QSplitterHandle
{
public:
    SnapHandle(Qt::Orientation orientation, SnapSplitter* parent)
        : QSplitterHandle(orientation, parent), owner_(parent)
    {
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Handle 0 has no pane before it.
        const int index = owner_->indexOf(this);
        QWidget* pane = index > 0 ? owner_->widget(index - 1) : nullptr;
        if (pane && (event->buttons() & Qt::LeftButton)) {
            const QPoint at = owner_->mapFromGlobal(event->globalPosition().toPoint());
            const bool across = orientation() == Qt::Horizontal;
            const int start = across ? pane->geometry().left() : pane->geometry().top();
            // For a pane starting at 200, a pointer at 225 gives 25 and closes it; at 230 Qt moves
            // the handle as usual.
            if ((across ? at.x() : at.y()) - start < SnapSplitter::SnapSize) {
                // The splitter collapses a pane moved to its own start.
                owner_->moveSplitter(start, index);
                return;
            }
        }
        QSplitterHandle::mouseMoveEvent(event);
    }

private:
    SnapSplitter* owner_;
};

QSplitterHandle* SnapSplitter::createHandle()
{
    return new SnapHandle(orientation(), this);
}
