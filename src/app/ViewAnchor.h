#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QTreeView;

// Keeps a tree view's current row where it stands in the view across a change of the model's
// rows above or beside it. A row the user scrolled out of view stays out of view.
class ViewAnchor : public QObject
{
public:
    // The view owns the anchor.
    explicit ViewAnchor(QTreeView* view);

    // Before the change: notes where the current row stands, while it is in view.
    void note();
    // After it: scrolls the current row back there.
    void restore();

private:
    QTreeView* view_;
    QPersistentModelIndex row_; // the current row, while it was in view before a change
    int top_ = 0;               // its top in the viewport then
};
