#include "ListClickFilter.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTimer>

ListClickFilter::ListClickFilter(QAbstractItemView* list) : QObject(list)
{
    list->viewport()->installEventFilter(this);
}

bool ListClickFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The list settles its selection while handling the release: report after it.
        QTimer::singleShot(0, this, [this] { Q_EMIT clicked(); });
    }
    return false;
}
