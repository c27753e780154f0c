#pragma once

#include "PictureLoader.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

// The picture view of the "View" tab: one picture on a grey background, centred when smaller
// than the pane, scrolled by its bars or by dragging when larger. With an automatic setting on,
// every layout sets the zoom anew. Pictures are decoded and resampled on a worker thread of
// the view's own, so the window keeps painting; on a screen of more than one device pixel to
// the logical one the drawing has a sample for each device pixel.
class PictureView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    bool AutoFit = false;     // the whole picture always fits the pane
    bool AutoStretch = false; // a picture smaller than the pane is enlarged to fit it

    // Shows the picture of a file once the worker has decoded it; until then the background.
    // A later file supersedes it. One that cannot be decoded leaves only the background.
    void LoadFromFile(const QString& path);
    // Drops the picture, leaving the background, and lays out again.
    void Blank();
    // Repaints at once.
    void Redraw();
    // Applies the automatic settings, sets the scroll bars and asks the worker for the
    // drawing at the new size.
    void LayOut();

    double Zoom() const { return zoom_; }
    QSize PictureSize() const { return size_; }
    PreviewState State() const { return state_; }
    // The text shown in place of a picture; empty when there is none.
    QString Message() const;
    // Where the picture lies in the viewport.
    QRect PictureRect() const;
    // The picture as drawn at the current zoom, in device pixels, as the worker last made it.
    QImage DrawnPicture() const { return shown_; }
    int DecodeCount() const { return decodes_; }
    // True while work asked of the worker has not come back.
    bool Busy() const { return waiting_ > 0; }

Q_SIGNALS:
    // All the work asked of the worker has come back.
    void Settled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What one piece of the worker's work brings back.
    struct Outcome
    {
        quint64 ticket = 0;
        bool done = false; // false: superseded before it began
        PreviewState state = PreviewState::Nothing;
        QSize size;
        QImage image;
        int decodes = 0;
    };

    // Drops the picture and whatever the worker still does for it.
    void reset(std::shared_ptr<PictureLoader> loader);
    // Runs `work` on the worker with the current loader; each call supersedes the work asked
    // before it, which is skipped if it has not begun and whose outcome is dropped.
    void post(std::function<QImage(PictureLoader&)> work);
    void take(const Outcome& outcome);
    void askDrawing();
    QSize drawnSize() const;
    QSize deviceSize() const;
    bool scrollable() const;

    std::shared_ptr<PictureLoader> loader_; // only the worker touches it
    PreviewState state_ = PreviewState::Nothing;
    QSize size_;
    QImage shown_;
    QSize asked_; // the drawing last asked for, in device pixels
    int decodes_ = 0;
    int waiting_ = 0;
    std::atomic<quint64> ticket_{0};
    double zoom_ = 100.0;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint scrollFrom_;
    // Last, so that it goes first, waiting for the work it runs.
    QThreadPool worker_;
};
