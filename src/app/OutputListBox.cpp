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
    extent_ = -1;
    updateGeometries();
}

void OutputListBox::clear()
{
    setLines({});
}

int OutputListBox::count() const
{
    return model_->rowCount();
}

int OutputListBox::horizontalExtent() const
{
    if (extent_ < 0) {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (const QString& shown : model_->stringList())
            widest = std::max(widest, metrics.horizontalAdvance(shown));
        extent_ = widest + 5;
    }
    return extent_;
}

void OutputListBox::updateGeometries()
{
    QListView::updateGeometries();
    if (!isVisible())
        return;
    // Uniform item sizes measure the first line only; the extent covers the widest.
    const int range = std::max(0, horizontalExtent() - viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(horizontalScrollBar()->maximum(), range));
}

void OutputListBox::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    updateGeometries();
}
