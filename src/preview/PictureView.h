#pragma once

#include "PictureLoader.h"

#include <QAbstractScrollArea>

// The picture view of the "View" tab: one picture on a grey background, centred when smaller
// than the pane, scrolled by its bars or by dragging when larger. With an automatic setting on,
// every layout sets the zoom anew.
class PictureView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    bool AutoFit = false;     // the whole picture always fits the pane
    bool AutoStretch = false; // a picture smaller than the pane is enlarged to fit it

    // Shows the picture of a file; one that cannot be decoded leaves only the background.
    void LoadFromFile(const QString& path);
    // Drops the picture, leaving the background, and lays out again.
    void Blank();
    // Repaints at once.
    void Redraw();
    // Applies the automatic settings and sets the scroll bars.
    void LayOut();

    double Zoom() const { return zoom_; }
    QSize PictureSize() const { return picture_.size(); }
    // Where the picture lies in the viewport.
    QRect PictureRect() const;
    // The picture as drawn at the current zoom, decoded and resampled as needed.
    QImage DrawnPicture();
    int DecodeCount() const { return picture_.decodeCount(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize drawnSize() const;
    bool scrollable() const;

    PictureLoader picture_;
    double zoom_ = 100.0;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint scrollFrom_;
};
