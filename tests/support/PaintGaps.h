#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace testsupport {

// The longest time between two paints of a widget asked to repaint at every frame of a 60 Hz
// display, as an animation would. Asked at every turn of the loop instead, the window's thread
// would paint without end and take a core from the work it waits for.
class PaintGaps : public QObject
{
public:
    explicit PaintGaps(QWidget* widget);
    // The gap still open counts: a step that holds the window to its end leaves no paint after.
    [[nodiscard]] qint64 longest() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    QTimer frame_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

} // namespace testsupport
