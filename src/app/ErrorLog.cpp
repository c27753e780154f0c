#include "Unit1.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace {
constexpr int BlinkTicks = 6;
}

void TForm1::LogError(const QString& line)
{
    logMemo->appendPlainText(line);
    G.BlinkCount = BlinkTicks;
    // A running timer keeps its rhythm; only the count starts again.
    if (!logTimer->isActive())
        logTimer->start();
}

void TForm1::logTimerTimer()
{
    --G.BlinkCount;
    const int tab = PageControl1->indexOf(TabSheet3);
    PageControl1->setTabText(tab, G.BlinkCount % 2 != 0 ? QStringLiteral("   ")
                                                        : QStringLiteral("Error Log"));
    if (G.BlinkCount <= 0) {
        G.BlinkCount = 0;
        PageControl1->setTabText(tab, QStringLiteral("Error Log"));
        logTimer->stop();
    }
}

void TForm1::ToolButton12Click()
{
    logMemo->clear();
}
