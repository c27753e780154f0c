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

// Appends lines to the log, as shown: in the user's language, escaped so that a name holding
// a line break stays on its event's line, and joined by line breaks.
void AppendShown(QPlainTextEdit& logText, const QString& shown)
{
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

void AppendLine(QPlainTextEdit& logText, const QString& line)
{
    AppendShown(logText, EscapedForDisplay(TranslatedLine(line)));
}

} // namespace

void MainWindow::LogError(const QString& line)
{
    LogErrors({line});
}

void MainWindow::LogErrors(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QString shown = EscapedForDisplay(TranslatedLine(lines.first()));
    for (qsizetype i = 1; i < lines.size(); ++i)
        shown += QLatin1Char('\n') + EscapedForDisplay(TranslatedLine(lines.at(i)));
    AppendShown(*logText, shown);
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
