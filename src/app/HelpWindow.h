#pragma once

#include <QWidget>

// Placeholder until the help window is built.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
