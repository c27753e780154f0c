#include "OutputListBox.h"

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
    return model_->stringList();
}

void OutputListBox::setLines(const QStringList& lines)
{
    model_->setStringList(lines);
}

void OutputListBox::clear()
{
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
    for (const QString& line : box->lines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    box->setHorizontalExtent(widest + 5);
}
