#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "catalogue/FolderModel.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using testsupport::QueuedFile;
using testsupport::WindowFixture;

// The output list's scroll bars around the sizes where each one appears: the list never lays
// itself out again from inside its own layout, shows a bar only when something does not fit,
// and always lets the widest line and the last row be scrolled into view.
class TestOutputListGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barsAroundTheirEdges_data();
    void barsAroundTheirEdges();
    void wideFolderFixture();
};

namespace {

int BarExtent(const OutputListBox& list)
{
    return list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.verticalScrollBar());
}

int RowHeight(const OutputListBox& list)
{
    return list.sizeHintForRow(0);
}

// The lines' width as the view lays them out: the last line's size stands for all.
int LinesWidth(const OutputListBox& list)
{
    return list.sizeHintForIndex(list.model()->index(list.count() - 1, 0)).width();
}

// What the list shows agrees with what it holds: a bar exactly when needed, and then one that
// reaches the widest line's end or the last row.
QString Disagreement(const OutputListBox& list)
{
    const QSize view = list.viewport()->size();
    const int width = LinesWidth(list);
    const int height = list.count() * RowHeight(list);
    const QScrollBar* across = list.horizontalScrollBar();
    const QScrollBar* down = list.verticalScrollBar();
    const QString sizes = QStringLiteral(" (lines %1 x %2 in %3 x %4)")
                              .arg(width)
                              .arg(height)
                              .arg(view.width())
                              .arg(view.height());
    if (across->isVisible() != (width > view.width()))
        return QStringLiteral("horizontal bar shown: %1").arg(across->isVisible()) + sizes;
    if (across->isVisible() && across->maximum() != width - view.width())
        return QStringLiteral("horizontal range %1").arg(across->maximum()) + sizes;
    if (down->isVisible() != (height > view.height()))
        return QStringLiteral("vertical bar shown: %1").arg(down->isVisible()) + sizes;
    if (down->isVisible() && down->maximum() <= 0)
        return QStringLiteral("vertical range %1").arg(down->maximum()) + sizes;
    return {};
}

// Gives the list's viewport `inner` as its size with no bar shown, through the window's size.
bool SizeViewport(MainWindow& w, QSize inner)
{
    OutputListBox& list = *w.outputListBox;
    const int frame = 2 * list.frameWidth();
    const QSize wanted = inner + QSize(frame, frame);
    w.resize(w.size() + wanted - list.size());
    return QTest::qWaitFor([&] { return list.size() == wanted; }, 5000);
}

} // namespace

void TestOutputListGeometry::barsAroundTheirEdges_data()
{
    // The lines' extent less the viewport's, across and down, counted from the edge where a
    // bar must appear when there is no other bar, or from that edge less a bar's width.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("depth"); // folders in each line's path: the widest line's width
    QTest::addColumn<int>("acrossOffset");
    QTest::addColumn<bool>("acrossLessBar");
    QTest::addColumn<int>("downOffset");
    QTest::addColumn<bool>("downLessBar");
    const struct
    {
        int rows;
        int depth;
    } lists[] = {{30, 9}, {50, 24}};
    for (const auto& l : lists)
        for (const bool acrossLessBar : {false, true})
            for (const int across : {-1, 0, 1})
                for (const bool downLessBar : {false, true})
                    for (const int down : {-1, 0, 1})
                        QTest::addRow("%d rows, depth %d, across %s%+d, down %s%+d", l.rows,
                                      l.depth, acrossLessBar ? "bar" : "edge", across,
                                      downLessBar ? "bar" : "edge", down)
                            << l.rows << l.depth << across << acrossLessBar << down << downLessBar;
}

void TestOutputListGeometry::barsAroundTheirEdges()
{
    QFETCH(int, rows);
    QFETCH(int, depth);
    QFETCH(int, acrossOffset);
    QFETCH(bool, acrossLessBar);
    QFETCH(int, downOffset);
    QFETCH(bool, downLessBar);
    WindowFixture f;
    MainWindow& w = *f.form;
    OutputListBox& list = *w.outputListBox;
    const QString folder = QStringLiteral("/") + QStringLiteral("folder/").repeated(depth);
    QVector<ListRow> queued;
    for (int i = 0; i < rows; ++i)
        queued.append(QueuedFile(folder, QStringLiteral("IMG_%1.jpg").arg(i)));
    w.queue->append(queued);
    w.UpdateCounts();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The lines' extent is known once they are built; the window is then sized round them and
    // the list built again, as a second Preview at that size does.
    w.previewButton->click();
    QVERIFY(testsupport::WaitIdle(w));
    const int bar = BarExtent(list);
    const QSize lines(LinesWidth(list), rows * RowHeight(list));
    const QSize inner = lines + QSize(acrossOffset + (acrossLessBar ? bar : 0),
                                      downOffset + (downLessBar ? bar : 0));
    QVERIFY(SizeViewport(w, inner));
    QTRY_VERIFY2(Disagreement(list).isEmpty(), qPrintable(Disagreement(list)));
    w.previewButton->click();
    QVERIFY(testsupport::WaitIdle(w));
    QCOMPARE(list.count(), rows);
    QTRY_VERIFY2(Disagreement(list).isEmpty(), qPrintable(Disagreement(list)));
}

void TestOutputListGeometry::wideFolderFixture()
{
    WindowFixture f;
    MainWindow& w = *f.form;
    // A path of 21 characters or more stopped the program at the default size.
    const QString dir = f.homePath() + QStringLiteral("/pictures-of-a-long-summer-holiday");
    QProcess make;
    make.start(QStringLiteral("bash"),
               {QStringLiteral(QUENTORA_FIXTURES "/make-wide-output-list.sh"), dir});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
    const QStringList made = QDir(dir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(made.size(), 50);

    w.filterEdit->setText(QStringLiteral("*"));
    QVERIFY(w.SelectFolder(dir));
    QCOMPARE(w.folderRows->rowCount(), 50);
    w.queueAllButton->click();
    QCOMPARE(w.queue->size(), 50);
    w.addDateCheck->click();
    w.dashSeparatorCheck->click();
    w.resize(847, 656); // the designed size, as on a screen with room for it
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.previewButton->click();
    QVERIFY(testsupport::WaitIdle(w));

    QCOMPARE(w.workTabs->currentWidget(), w.previewOutputTab);
    QCOMPARE(w.outputListBox->count(), 50);
    QCOMPARE(w.outputListBox->lines().toStringList().first(),
             dir + QStringLiteral("/20190505-1.jpg"));
    QTRY_VERIFY2(Disagreement(*w.outputListBox).isEmpty(),
                 qPrintable(Disagreement(*w.outputListBox)));
    // A preview touches no file.
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), made);
}

QTEST_MAIN(TestOutputListGeometry)
#include "test_outputlist_geometry.moc"
