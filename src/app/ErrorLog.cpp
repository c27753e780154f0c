#include "Unit1.h"
#include "catalogue/EscapedForDisplay.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr int BlinkTicks = 6;
constexpr int LoggedLine = 1; // the state of a first block that holds a logged line

// Appends one line to the log; a name may hold line breaks, and one event stays one line.
void AppendLine(QPlainTextEdit& logMemo, const QString& line)
{
    const QString shown = EscapedForDisplay(line);
    QTextDocument* const log = logMemo.document();
    if (log->isEmpty() && log->firstBlock().userState() == LoggedLine) {
        // The log's only line is empty, and appending would write into it.
        QTextCursor end(log);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(shown);
    } else {
        logMemo.appendPlainText(shown);
    }
    log->firstBlock().setUserState(LoggedLine);
}

} // namespace

void TForm1::LogError(const QString& line)
{
    AppendLine(*logMemo, line);
    G.BlinkCount = BlinkTicks;
    // A running timer keeps its rhythm; only the count starts again.
    if (!logTimer->isActive())
        logTimer->start();
}

void TForm1::LogOutcome(const QString& line)
{
    AppendLine(*logMemo, line);
    // Until the counts change again.
    StatusBar4->showMessage(EscapedForDisplay(line));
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
