#pragma once

#include <QObject>
#include <QStringList>

class QAbstractItemView;

// Takes files and folders dragged from a file manager onto a list: a drag that carries local
// file URLs is accepted over the list's viewport, and a drop hands their paths on.
class DropTarget : public QObject
{
    Q_OBJECT

public:
    explicit DropTarget(QAbstractItemView* view);

Q_SIGNALS:
    void dropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
