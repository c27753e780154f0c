#pragma once

#include <QAbstractScrollArea>

// Placeholder until the preview view is built.
class ImageEnView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using QAbstractScrollArea::QAbstractScrollArea;

    bool AutoFit = false;
    bool AutoStretch = false;
};
