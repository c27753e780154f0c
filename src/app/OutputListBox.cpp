#include "OutputListBox.h"

#include "catalogue/EscapedForDisplay.h"

#include <QScrollBar>
#include <QStringListModel>

OutputListBox::OutputListBox(QWidget* parent)
    : QListView(parent), model_(new QStringListModel(this))
{
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList OutputListBox::lines() const
{
    return lines_;
}

void OutputListBox::setLines(const QStringList& lines)
{
    lines_ = lines;
    QStringList shown;
    shown.reserve(lines.size());
    for (const QString& line : lines)
        shown.append(EscapedForDisplay(line));
    model_->setStringList(shown);
}

void OutputListBox::clear()
{
    lines_.clear();
    model_->setStringList({});
}

int OutputListBox::count() const
{
    return model_->rowCount();
}

void OutputListBox::setHorizontalExtent(int extent)
{
    extent_ = extent;
    updateGeometries();
}

void OutputListBox::updateGeometries()
{
    QListView::updateGeometries();
    // Uniform item sizes measure the first line only; the extent covers the widest.
    const int range = std::max(0, extent_ - viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(horizontalScrollBar()->maximum(), range));
}

void FitHorizontalExtent(OutputListBox* box)
{
    const QFontMetrics metrics(box->font());
    int widest = 0;
    const QAbstractItemModel* shown = box->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(shown->index(row, 0).data().toString()));
    box->setHorizontalExtent(widest + 5);
}
