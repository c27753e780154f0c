#pragma once

#include <QSplitter>

// A splitter whose pane before a handle snaps shut when it is dragged below SnapSize pixels,
// and otherwise keeps any size from SnapSize up.
class SnapSplitter : public QSplitter
{
    Q_OBJECT

public:
    static constexpr int SnapSize = 30;

    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override;

private:
    friend class SnapHandle;
};
