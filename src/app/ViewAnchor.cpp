#include "ViewAnchor.h"

#include <QScrollBar>
#include <QTreeView>

ViewAnchor::ViewAnchor(QTreeView* view) : QObject(view), view_(view)
{
    // Pixels, so that the row can be put back exactly.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ViewAnchor::note()
{
    row_ = QPersistentModelIndex();
    const QModelIndex current = view_->currentIndex();
    const QRect rect = view_->visualRect(current);
    if (!current.isValid() || !rect.isValid() || rect.bottom() < 0 ||
        rect.top() >= view_->viewport()->height())
        return;
    row_ = current;
    top_ = rect.top();
}

void ViewAnchor::restore()
{
    // A row removed with its folder, or no longer the current one, has no place to keep.
    if (!row_.isValid() || row_ != view_->currentIndex())
        return;
    const QRect rect = view_->visualRect(row_);
    if (rect.isValid() && rect.top() != top_) {
        QScrollBar* bar = view_->verticalScrollBar();
        bar->setValue(bar->value() + rect.top() - top_);
    }
    row_ = QPersistentModelIndex();
}
