#pragma once

#include "catalogue/PathList.h"

#include <QListView>
#include <QTimer>
#include <QVector>

class OutputLinesModel;

// The output list: one output path per queue row, as wide as its widest line, so that the
// view's own scroll bars reach every line's end.
class OutputListBox : public QListView
{
    Q_OBJECT

public:
    explicit OutputListBox(QWidget* parent = nullptr);

    [[nodiscard]] const PathList& lines() const;
    // `fileDate`: the rows whose date is their file's own, greyed and explained in a tooltip.
    void setLines(const PathList& lines, const QVector<bool>& fileDate = {});
    void clear();
    [[nodiscard]] int count() const;

    // The width the lines take: the widest measured in the list's font, plus the room the view
    // leaves round a line (at least 5). Measuring thousands of lines costs more than building
    // them, so it waits until the lines are laid out or asked for; a long list is measured in
    // pieces between paints, and until its last piece this is the widest of those measured.
    [[nodiscard]] int horizontalExtent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void StartMeasuring();
    void MeasureSome();

    OutputLinesModel* model_;
    mutable int extent_ = -1; // not measured since the lines or the font changed
    QTimer* measuring_;       // runs while a long list is measured in pieces
    qsizetype measured_ = 0;  // lines measured so far
    int widest_ = 0;          // the widest of them
};
