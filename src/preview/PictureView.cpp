/*
 * Shows one picture in a scrollable pane while a worker thread reads and decodes it. Loading posts
 * an opening task; its outcome returns to take(), where LayOut sets zoom and scroll ranges and
 * askDrawing posts a second task for the pixels at that size. Each posted task carries a ticket,
 * and an outcome is shown only if its ticket is still the current one. Until the drawing arrives,
 * painting uses the earlier one stretched, or the background alone.
 */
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
    // One picture at a time: a decode superseded while it runs finishes before the next one
    // begins, so two large decodes never hold memory together.
    worker_.setMaxThreadCount(1);
    loader_ = std::make_shared<PictureLoader>();
}

PictureView::~PictureView()
{
    // Tasks still queued are dropped, and one that has not yet reached its ticket check skips its
    // work. A decode already under way is not interrupted.
    ++ticket_;
    worker_.clear();
}

void PictureView::LoadFromFile(const QString& path)
{
    // A fresh loader instead of reopening the old one, which a running task may still be using
    // through its own shared pointer.
    reset(std::make_shared<PictureLoader>());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    LayOut();
    // Returns a null image on purpose: the drawing size depends on the zoom, which is known only
    // once the picture's size has come back.
    post([path](PictureLoader& picture) {
        picture.open(path);
        return QImage();
    });
}

void PictureView::Blank()
{
    reset(std::make_shared<PictureLoader>());
    // Nothing is posted here, so the ticket has to be raised by hand to make outcomes still on
    // their way count as stale.
    ++ticket_;
    LayOut();
}

void PictureView::reset(std::shared_ptr<PictureLoader> loader)
{
    loader_ = std::move(loader);
    state_ = PreviewState::Nothing;
    size_ = {};
    shown_ = {};
    asked_ = {};
}

void PictureView::post(std::function<QImage(PictureLoader&)> work)
{
    const quint64 ticket = ++ticket_;
    ++waiting_;
    worker_.start([this, ticket, loader = loader_, work = std::move(work)] {
        Outcome outcome;
        outcome.ticket = ticket;
        // A superseded task skips the work but still reports back, because take() must lower
        // waiting_ once for each task posted.
        if (ticket == ticket_) {
            const int before = loader->decodeCount();
            outcome.image = work(*loader);
            outcome.done = true;
            outcome.state = loader->state();
            outcome.size = loader->size();
            outcome.decodes = loader->decodeCount() - before;
        }
        // Queued, so that take() runs on the view's own thread, where widgets may be touched.
        QMetaObject::invokeMethod(
            this, [this, outcome] { take(outcome); }, Qt::QueuedConnection);
    });
}

void PictureView::take(const Outcome& outcome)
{
    --waiting_;
    decodes_ += outcome.decodes;
    if (outcome.done && outcome.ticket == ticket_) {
        state_ = outcome.state;
        size_ = outcome.size;
        shown_ = outcome.image;
        const QSize drawn = drawnSize();
        // Makes the image cover its logical size when drawn at a point: 600 device pixels for a
        // drawn width of 400 give a ratio of 1.5.
        if (!shown_.isNull() && shown_.size() == deviceSize() && drawn.width() > 0)
            shown_.setDevicePixelRatio(double(shown_.width()) / drawn.width());
        // Comes before the check below, since it may post the drawing and raise waiting_. Settled
        // is thus not emitted between the opening and the drawing that follows it.
        LayOut();
    }
    if (waiting_ == 0)
        Q_EMIT Settled();
}

void PictureView::askDrawing()
{
    const QSize device = deviceSize();
    if (state_ != PreviewState::Picture || device.isEmpty() || device == asked_)
        return;
    // Remembered even if the drawing comes back null; otherwise take(), LayOut and this method
    // would keep posting the same failing request.
    asked_ = device;
    if (shown_.size() == device)
        return;
    post([device](PictureLoader& picture) { return picture.drawn(device); });
}

void PictureView::Redraw()
{
    viewport()->repaint();
}

void PictureView::LayOut()
{
    const QSize pane = maximumViewportSize();
    if (AutoFit || AutoStretch)
        zoom_ = AutoZoom(size_, pane, AutoFit, AutoStretch, zoom_);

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
    // Needs the zoom_ set above, from which the size to ask for is derived.
    askDrawing();
    viewport()->update();
}

QString PictureView::Message() const
{
    switch (state_) {
    case PreviewState::TooLarge:
        return tr("Picture too large to preview");
    case PreviewState::Video:
        return tr("No preview for video files");
    default:
        return {};
    }
}

QRect PictureView::PictureRect() const
{
    const QSize drawn = drawnSize();
    if (drawn.isEmpty())
        return {};
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {PictureOrigin(drawn, viewport()->size(), scroll), drawn};
}

QSize PictureView::drawnSize() const
{
    return DrawnSize(size_, zoom_);
}

// The size asked of the worker, and the one shown_ must have to be painted without stretching.
QSize PictureView::deviceSize() const
{
    return DeviceSize(drawnSize(), size_, viewport()->devicePixelRatio());
}

bool PictureView::scrollable() const
{
    return horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Background);
    const QString message = Message();
    if (!message.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8),
                         Qt::AlignCenter | Qt::TextWordWrap, message);
        return;
    }
    const QRect where = PictureRect();
    // The size is known before the pixels are, so a valid rectangle can still have no image.
    if (where.isEmpty() || shown_.isNull())
        return;
    if (shown_.size() == deviceSize()) {
        painter.drawImage(where.topLeft(), shown_);
    } else {
        // The drawing for an earlier size, stretched until the one for this size comes.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(where), shown_);
    }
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
