#pragma once

#include <QObject>

class QAbstractItemView;

// Reports every left mouse click in a list, on a row or on the empty space below the rows,
// once the list has updated its selection. Keyboard moves are not clicks.
class ListClickFilter : public QObject
{
    Q_OBJECT

public:
    explicit ListClickFilter(QAbstractItemView* list);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
