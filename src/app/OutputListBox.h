#pragma once

#include <QListView>

class QStringListModel;

// The output list: one output path per queue row, with a horizontal scroll extent that covers
// the widest line.
class OutputListBox : public QListView
{
    Q_OBJECT

public:
    explicit OutputListBox(QWidget* parent = nullptr);

    [[nodiscard]] QStringList lines() const;
    void setLines(const QStringList& lines);
    void clear();
    [[nodiscard]] int count() const;

    // The widest line measured in the list's font, plus 5. Measuring thousands of lines costs
    // more than building them, so it waits until the lines are shown or asked for.
    [[nodiscard]] int horizontalExtent() const;

protected:
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;

private:
    QStringList lines_; // the paths; the view shows them in their escaped display form
    QStringListModel* model_;
    mutable int extent_ = -1; // not measured since the lines changed
};
