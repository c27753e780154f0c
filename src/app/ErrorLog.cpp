#include "MainWindow.h"
#include "catalogue/EscapedForDisplay.h"
#include "run/TranslatedLine.h"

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

// Appends one line to the log, in the user's language; a name may hold line breaks, and one
// event stays one line.
void AppendLine(QPlainTextEdit& logText, const QString& line)
{
    const QString shown = EscapedForDisplay(TranslatedLine(line));
    QTextDocument* const log = logText.document();
    if (log->isEmpty() && log->firstBlock().userState() == LoggedLine) {
        // The log's only line is empty, and appending would write into it.
        QTextCursor end(log);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(shown);
    } else {
        logText.appendPlainText(shown);
    }
    log->firstBlock().setUserState(LoggedLine);
}

} // namespace

void MainWindow::LogError(const QString& line)
{
    AppendLine(*logText, line);
    state.BlinkCount = BlinkTicks;
    // A running timer keeps its rhythm; only the count starts again.
    if (!logTimer->isActive())
        logTimer->start();
}

void MainWindow::LogOutcome(const QString& line)
{
    AppendLine(*logText, line);
    // Until the counts change again.
    queueStatusBar->showMessage(EscapedForDisplay(TranslatedLine(line)));
}

void MainWindow::blinkLogTab()
{
    --state.BlinkCount;
    const int tab = workTabs->indexOf(errorLogTab);
    workTabs->setTabText(tab, state.BlinkCount % 2 != 0 ? QStringLiteral("   ") : tr("Error Log"));
    if (state.BlinkCount <= 0) {
        state.BlinkCount = 0;
        workTabs->setTabText(tab, tr("Error Log"));
        logTimer->stop();
    }
}

void MainWindow::clearLog()
{
    logText->clear();
}
