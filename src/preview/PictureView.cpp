#include "PictureView.h"

#include "ZoomRule.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

const QColor Background(128, 128, 128);

} // namespace

PictureView::PictureView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void PictureView::LoadFromFile(const QString& path)
{
    picture_.open(path);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    LayOut();
    // Decoded now, at the size the pane shows it, so that the paint only draws.
    (void)DrawnPicture();
}

void PictureView::Blank()
{
    picture_.clear();
    LayOut();
}

void PictureView::Redraw()
{
    viewport()->repaint();
}

void PictureView::LayOut()
{
    const QSize pane = maximumViewportSize();
    if (AutoFit || AutoStretch)
        zoom_ = AutoZoom(picture_.size(), pane, AutoFit, AutoStretch, zoom_);

    const QSize bars(verticalScrollBar()->sizeHint().width(),
                     horizontalScrollBar()->sizeHint().height());
    const ScrollGeometry g = ScrollBarsFor(drawnSize(), pane, bars);
    horizontalScrollBar()->setRange(0, g.range.width());
    horizontalScrollBar()->setPageStep(g.viewport.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, g.range.height());
    verticalScrollBar()->setPageStep(g.viewport.height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->setCursor(scrollable() ? Qt::OpenHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

QRect PictureView::PictureRect() const
{
    const QSize drawn = drawnSize();
    if (drawn.isEmpty())
        return {};
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {PictureOrigin(drawn, viewport()->size(), scroll), drawn};
}

QImage PictureView::DrawnPicture()
{
    return picture_.drawn(drawnSize());
}

QSize PictureView::drawnSize() const
{
    return DrawnSize(picture_.size(), zoom_);
}

bool PictureView::scrollable() const
{
    return horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
}

void PictureView::paintEvent(QPaintEvent*)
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

void PictureView::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !scrollable())
        return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    scrollFrom_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint moved = event->position().toPoint() - dragFrom_;
    horizontalScrollBar()->setValue(scrollFrom_.x() - moved.x());
    verticalScrollBar()->setValue(scrollFrom_.y() - moved.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    viewport()->setCursor(scrollable() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}
