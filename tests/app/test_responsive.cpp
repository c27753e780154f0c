// The window through long work over a large queue: it keeps painting, and Cancel answers.
#include "PaintGaps.h"
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"
#include "dialogs/Dialogs.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Enough rows that applying a step's results in one piece would hold the window for long.
constexpr int Rows = 100000;

// A queue of rows whose files are not there: no step has to read a disk to take long.
QVector<ListRow> ManyRows(const QString& folder = QStringLiteral("/nowhere/at all/"))
{
    QVector<ListRow> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        rows.append(testsupport::QueuedFile(
            folder, QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'))));
    return rows;
}

// The steps a user starts over a long list, each from its button's handler.
enum class Step
{
    Queue,
    Preview,
    Run
};

void Start(MainWindow& form, Step step)
{
    switch (step) {
    case Step::Queue:
        form.queueAllRows();
        break;
    case Step::Preview:
        form.previewOutput();
        break;
    case Step::Run:
        form.prefixEdit->setText(QStringLiteral("T"));
        form.renameFiles();
        break;
    }
}

// The rows a step works on: in the folder list for ">>", in the queue for the others.
void Fill(MainWindow& form, Step step, const QVector<ListRow>& rows)
{
    if (step != Step::Queue) {
        form.queue->append(rows);
        return;
    }
    QVector<ListRow> listed;
    listed.reserve(rows.size());
    for (const ListRow& row : rows)
        listed.append(row);
    form.folderRows->setRows(std::move(listed));
}

} // namespace

class TestResponsive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsPainting_data();
    void keepsPainting();
    void cancelAnswers_data();
    void cancelAnswers();
    void closesDuringQueueing();
};

void TestResponsive::keepsPainting_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("dates");
    QTest::newRow("queue") << Step::Queue << false;
    QTest::newRow("queue again, every file a duplicate") << Step::Queue << false;
    QTest::newRow("preview, names only") << Step::Preview << false;
    QTest::newRow("preview, dates, none readable") << Step::Preview << true;
    // No file is there: every row is a log line.
    QTest::newRow("run") << Step::Run << false;
}

// The whole step, from the click to its results in place, with no gap between two paints that
// a user would see as the window hanging.
void TestResponsive::keepsPainting()
{
    QFETCH(Step, step);
    QFETCH(bool, dates);
    testsupport::WindowFixture f;
    MainWindow& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The run opens the files' folder before it looks at any file.
    Fill(form, step, ManyRows(f.homePath() + QLatin1Char('/')));
    const bool again = QByteArray(QTest::currentDataTag()).contains("again");
    if (again)
        form.queueAllRows();
    form.addDateCheck->setChecked(dates);
    QTest::qWait(0);

    testsupport::PaintGaps gaps(form.progressBar);
    Start(form, step);
    QVERIFY(testsupport::WaitIdle(form));
    const qint64 longest = gaps.longest();
    switch (step) {
    case Step::Queue:
        QCOMPARE(form.queue->size(), Rows);
        if (again)
            QCOMPARE(form.logText->blockCount(), Rows);
        break;
    case Step::Preview:
        QCOMPARE(form.outputListBox->count(), Rows);
        if (dates)
            QCOMPARE(form.logText->blockCount(), Rows);
        break;
    case Step::Run:
        QCOMPARE_GE(form.logText->blockCount(), Rows);
        break;
    }
    QCOMPARE_LT(longest, 200);
}

void TestResponsive::cancelAnswers_data()
{
    QTest::addColumn<Step>("step");
    QTest::newRow("queue") << Step::Queue;
    QTest::newRow("preview") << Step::Preview;
    QTest::newRow("run") << Step::Run;
}

// Cancel is clicked once the step is under way; the step ends within a second of it.
void TestResponsive::cancelAnswers()
{
    QFETCH(Step, step);
    testsupport::WindowFixture f;
    MainWindow& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVector<ListRow> rows = ManyRows(f.homePath() + QLatin1Char('/'));
    for (ListRow& row : ManyRows(f.homePath() + QLatin1Char('/'))) {
        row.Name.prepend(QLatin1Char('x'));
        rows.append(std::move(row));
    }
    Fill(form, step, rows);
    form.addDateCheck->setChecked(step == Step::Preview);

    // ">>" returns once its rows are in place, so Cancel is clicked from the loop it turns.
    QElapsedTimer answered;
    QTimer click;
    connect(&click, &QTimer::timeout, &form, [&] {
        if (!form.cancelButton->isEnabled() ||
            (step != Step::Queue && form.progressBar->value() <= 0))
            return;
        click.stop();
        answered.start();
        form.cancelButton->click();
    });
    click.start(0);
    Start(form, step);
    QVERIFY(testsupport::WaitIdle(form));
    QVERIFY(answered.isValid());
    QCOMPARE_LT(answered.elapsed(), 1000);
    if (step == Step::Queue)
        QCOMPARE_LT(form.queue->size(), rows.size());
    else
        QVERIFY(form.logText->toPlainText().contains(QStringLiteral("Cancelled: ")));
}

// Asked to close while ">>" runs, the window stops it, then asks as when idle and closes.
void TestResponsive::closesDuringQueueing()
{
    testsupport::WindowFixture f;
    MainWindow& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Fill(form, Step::Queue, ManyRows() + ManyRows(QStringLiteral("/nowhere/else/")));

    QTimer close;
    connect(&close, &QTimer::timeout, &form, [&] {
        if (form.Busy()) {
            close.stop();
            form.close();
        }
    });
    close.start(0);
    platform::Dialogs::setNextAnswer(platform::Dialogs::Button::Yes);
    form.queueAllRows();
    QVERIFY(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    QCOMPARE(form.queue->size(), 0);
}

QTEST_MAIN(TestResponsive)
#include "test_responsive.moc"
