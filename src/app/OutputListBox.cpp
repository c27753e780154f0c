#include "OutputListBox.h"

#include "catalogue/EscapedForDisplay.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QEvent>
#include <QStyledItemDelegate>
#include <array>
#include <cmath>

// The paths, each shown in its escaped display form, made when asked; those dated by their
// file in the palette's disabled-text colour.
class OutputLinesModel : public QAbstractListModel
{
public:
    explicit OutputLinesModel(QWidget* view) : QAbstractListModel(view), view_(view) {}

    PathList lines;
    QVector<bool> fileDate;

    void set(const PathList& newLines, const QVector<bool>& newFileDate)
    {
        beginResetModel();
        lines = newLines;
        fileDate = newFileDate;
        endResetModel();
    }
    [[nodiscard]] QString shown(qsizetype row) const { return EscapedForDisplay(lines.at(row)); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(lines.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= lines.size())
            return {};
        if ((role == Qt::ForegroundRole || role == Qt::ToolTipRole) &&
            fileDate.value(index.row())) {
            if (role == Qt::ToolTipRole)
                return OutputListBox::tr("Date of the file: no capture date found");
            return view_->palette().brush(QPalette::Disabled, QPalette::Text);
        }
        if (role == Qt::DisplayRole)
            return shown(index.row());
        return {};
    }

private:
    const QWidget* view_;
};

namespace {

// Every line as wide as the widest. The view takes its content width from the lines' size,
// so its own layout sets the scroll bars, once, and nothing lays the list out from within.
class WidestLineDelegate : public QStyledItemDelegate
{
public:
    explicit WidestLineDelegate(OutputListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize own = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(own.width(), list_->horizontalExtent()), own.height()};
    }

private:
    const OutputListBox* list_;
};

// What the view draws round a line's text: the width a one-character line takes beyond it,
// and a pixel for a text laid out a fraction wider than its rounded advance, which would
// otherwise lose its end to an ellipsis.
int LinePadding(const QListView& view)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("x");
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    const int drawn =
        view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, &view).width();
    return drawn - view.fontMetrics().horizontalAdvance(option.text) + 1;
}

// The width of a line in a font. Shaping a line costs microseconds, too much for hundreds of
// thousands, so a line of Latin-1 text (most paths) adds up its characters' advances instead.
// Shaping such text only kerns and joins letters, and text fonts kern letters closer, not
// apart: the sum rounded up covers the line.
class LineWidths
{
public:
    explicit LineWidths(const QFont& font) : exact_(font)
    {
        const QFontMetricsF metrics(font);
        for (int c = 0; c < 256; ++c)
            latin1_[c] = metrics.horizontalAdvance(QChar(c));
    }

    [[nodiscard]] int of(const QString& line) const
    {
        qreal sum = 0;
        for (const QChar c : line) {
            if (c.unicode() >= 256)
                return exact_.horizontalAdvance(line);
            sum += latin1_[c.unicode()];
        }
        return int(std::ceil(sum));
    }

private:
    QFontMetrics exact_;
    std::array<qreal, 256> latin1_;
};

} // namespace

OutputListBox::OutputListBox(QWidget* parent)
    : QListView(parent), model_(new OutputLinesModel(this)), measuring_(new QTimer(this))
{
    connect(measuring_, &QTimer::timeout, this, &OutputListBox::MeasureSome);
    setModel(model_);
    setItemDelegate(new WidestLineDelegate(this));
    // The size of the last line stands for all: the delegate makes them all the widest's.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

const PathList& OutputListBox::lines() const
{
    return model_->lines;
}

void OutputListBox::setLines(const PathList& lines, const QVector<bool>& fileDate)
{
    // A run right after a preview hands back the list shown: measured already, it stays.
    if (lines.isSharedWith(model_->lines) && fileDate == model_->fileDate)
        return;
    model_->set(lines, fileDate);
    StartMeasuring();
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
    if (measuring_->isActive())
        return widest_ + std::max(5, LinePadding(*this));
    if (extent_ < 0) {
        const LineWidths widths(font());
        int widest = 0;
        for (qsizetype i = 0; i < model_->lines.size(); ++i)
            widest = std::max(widest, widths.of(model_->shown(i)));
        extent_ = widest + std::max(5, LinePadding(*this));
    }
    return extent_;
}

void OutputListBox::StartMeasuring()
{
    // Fewer lines than this are measured in one go when first laid out.
    constexpr qsizetype MeasureAtOnce = 5000;
    extent_ = -1;
    measured_ = 0;
    widest_ = 0;
    if (model_->rowCount() > MeasureAtOnce)
        measuring_->start(0);
    else
        measuring_->stop();
}

void OutputListBox::MeasureSome()
{
    // A piece short enough that the window still paints smoothly.
    constexpr qint64 PieceMs = 15;
    constexpr qsizetype CheckEvery = 256;
    const LineWidths widths(font());
    QElapsedTimer piece;
    piece.start();
    while (measured_ < model_->lines.size()) {
        widest_ = std::max(widest_, widths.of(model_->shown(measured_)));
        if (++measured_ % CheckEvery == 0 && piece.elapsed() >= PieceMs)
            return;
    }
    measuring_->stop();
    extent_ = widest_ + std::max(5, LinePadding(*this));
    // The lines may be wider than those measured when they were laid out.
    scheduleDelayedItemsLayout();
}

void OutputListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        StartMeasuring();
    QListView::changeEvent(event);
}
