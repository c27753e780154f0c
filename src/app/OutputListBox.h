#pragma once

#include <QListView>

class QStringListModel;

// The output list: one output path per queue row, with a horizontal scroll extent that is
// set from the widest line after each build.
class OutputListBox : public QListView
{
    Q_OBJECT

public:
    explicit OutputListBox(QWidget* parent = nullptr);

    [[nodiscard]] QStringList lines() const;
    void setLines(const QStringList& lines);
    void clear();
    [[nodiscard]] int count() const;

    [[nodiscard]] int horizontalExtent() const { return extent_; }
    void setHorizontalExtent(int extent);

protected:
    void updateGeometries() override;

private:
    QStringList lines_; // the paths; the view shows them in their escaped display form
    QStringListModel* model_;
    int extent_ = 0;
};

// Sets the list's horizontal scroll extent to its widest line, measured in its font, plus 5.
void FitHorizontalExtent(OutputListBox* box);
