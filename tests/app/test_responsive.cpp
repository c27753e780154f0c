// The window through long work over a large queue: it keeps painting, and Cancel answers.
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Enough rows that applying a step's results in one piece would hold the window for long.
constexpr int Rows = 100000;

// The longest time between two paints of a widget asked to repaint at every turn of the loop,
// as an animation would.
class PaintGaps : public QObject
{
public:
    explicit PaintGaps(QWidget* widget) : widget_(widget)
    {
        widget->installEventFilter(this);
        connect(&frame_, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
        frame_.start(0);
        since_.start();
    }
    qint64 longest() const { return longest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            longest_ = std::max(longest_, since_.restart());
        }
        return false;
    }

private:
    QWidget* widget_;
    QTimer frame_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// A queue of rows whose files are not there: no step has to read a disk to take long.
QVector<QueueRow> ManyRows()
{
    QVector<QueueRow> rows;
    rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i)
        rows.append(
            testsupport::QueuedFile(QStringLiteral("/nowhere/at all/"),
                                    QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'))));
    return rows;
}

} // namespace

class TestResponsive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsPaintingThroughPreview_data();
    void keepsPaintingThroughPreview();
    void cancelAnswersDuringPreview();
};

void TestResponsive::keepsPaintingThroughPreview_data()
{
    QTest::addColumn<bool>("dates");
    QTest::newRow("names only") << false;
    QTest::newRow("dates, none readable") << true;
}

// The whole step, from the click to its results in place, with no gap between two paints that
// a user would see as the window hanging.
void TestResponsive::keepsPaintingThroughPreview()
{
    QFETCH(bool, dates);
    testsupport::WindowFixture f;
    MainWindow& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.queue->append(ManyRows());
    form.addDateCheck->setChecked(dates);
    QTest::qWait(0);

    PaintGaps gaps(form.progressBar);
    form.previewOutput();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE(form.outputListBox->count(), Rows);
    if (dates)
        QCOMPARE(form.logText->blockCount(), Rows);
    QCOMPARE_LT(gaps.longest(), 200);
}

void TestResponsive::cancelAnswersDuringPreview()
{
    testsupport::WindowFixture f;
    MainWindow& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.queue->append(ManyRows() + ManyRows());
    form.addDateCheck->setChecked(true);

    form.previewOutput();
    QVERIFY(QTest::qWaitFor([&] { return form.progressBar->value() > 0; }, 30000));
    QElapsedTimer answered;
    answered.start();
    form.cancelButton->click();
    QVERIFY(testsupport::WaitIdle(form));
    QCOMPARE_LT(answered.elapsed(), 1000);
    QVERIFY(form.logText->toPlainText().contains(QStringLiteral("Cancelled: ")));
}

QTEST_MAIN(TestResponsive)
#include "test_responsive.moc"
