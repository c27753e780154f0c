/*
 * Shows one picture in a scrollable pane, decoding on the calling thread. Loading or blanking
 * changes the picture and then calls LayOut, which settles the zoom and the scroll ranges;
 * painting and dragging work from those. LayOut therefore has to run after a change to the
 * picture, the pane or the fit flags, before the next paint.
 */
#include "ImageEnView.h"

#include "ZoomRule.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const QColor Background(128, 128, 128);

} // namespace

ImageEnView::ImageEnView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ImageEnView::LoadFromFile(const QString& path)
{
    picture_.open(path);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    LayOut();
    // Decoded now, at the size the pane shows it, so that the paint only draws.
    (void)DrawnPicture();
}

void ImageEnView::Blank()
{
    picture_.clear();
    LayOut();
}

void ImageEnView::Redraw()
{
    viewport()->repaint();
}

void ImageEnView::LayOut()
{
    // The pane as it would be with no scroll bars showing. Measuring the current viewport instead
    // would let a bar that appears or goes change the zoom, and so the need for the bar.
    const QSize pane = maximumViewportSize();
    if (AutoFit || AutoStretch)
        zoom_ = AutoZoom(picture_.size(), pane, AutoFit, AutoStretch, zoom_);

    const QSize bars(verticalScrollBar()->sizeHint().width(),
                     horizontalScrollBar()->sizeHint().height());
    const ScrollGeometry g = ScrollBarsFor(drawnSize(), pane, bars);
    // A range of zero hides the bar under ScrollBarAsNeeded and is also what scrollable() reads as
    // nothing to drag.
    horizontalScrollBar()->setRange(0, g.range.width());
    horizontalScrollBar()->setPageStep(g.viewport.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, g.range.height());
    verticalScrollBar()->setPageStep(g.viewport.height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->setCursor(scrollable() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

QRect ImageEnView::PictureRect() const
{
    const QSize drawn = drawnSize();
    if (drawn.isEmpty())
        return {};
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {PictureOrigin(drawn, viewport()->size(), scroll), drawn};
}

QImage ImageEnView::DrawnPicture()
{
    return picture_.drawn(drawnSize());
}

QSize ImageEnView::drawnSize() const
{
    return DrawnSize(picture_.size(), zoom_);
}

bool ImageEnView::scrollable() const
{
    return horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
}

void ImageEnView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Background);
    const QRect where = PictureRect();
    if (where.isEmpty())
        return;
    const QImage image = DrawnPicture();
    if (!image.isNull())
        painter.drawImage(where.topLeft(), image);
}

void ImageEnView::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void ImageEnView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !scrollable())
        return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    scrollFrom_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void ImageEnView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint moved = event->position().toPoint() - dragFrom_;
    // Measured from the press, not from the last move, so rounding and clamping do not add up.
    // With the bar at 100 and a press at x = 200, a move to x = 170 gives 100 + 30 = 130: the
    // picture follows the pointer to the left.
    horizontalScrollBar()->setValue(scrollFrom_.x() - moved.x());
    verticalScrollBar()->setValue(scrollFrom_.y() - moved.y());
}

void ImageEnView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    // Asked again, since a new layout during the drag may have removed the scroll range.
    viewport()->setCursor(scrollable() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}
