/*
 * Checks that the window and its controls have room, from the arithmetic up to the shown window.
 * The placement table calls WindowPlacement directly on invented screen areas and needs no window.
 * The other tests go through showWindow, which stores a new fixture in fx, and then measure real
 * widgets on the screen at hand. Qt Test calls cleanup after each test and each data row, so a tab
 * chosen or a button clicked in one does not carry over to the next.
 */
#include "TestSupport.h"
#include "app/DesignScale.h"
#include "app/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using testsupport::WindowFixture;

namespace {

const QSize Designed(847, 656);

QString Text(QRect r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestWindowGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void placement_data();
    void placement();
    void windowOnScreen();
    void noChildClipped_data();
    void noChildClipped();
    void labelsClearOfFields_data();
    void labelsClearOfFields();
    void namingControlsClearOfOthers();

private:
    // Shows the main window on the screen the test runs on; false when it is not shown.
    [[nodiscard]] bool showWindow();

    // Empty until showWindow fills it, and emptied again by cleanup; a test has to call showWindow
    // before it uses fx.
    std::unique_ptr<WindowFixture> fx;
};

bool TestWindowGeometry::showWindow()
{
    fx = std::make_unique<WindowFixture>();
    fx->form->show();
    // Gives false when the wait runs out and fails nothing itself, which is why the callers put it
    // in a QVERIFY.
    return QTest::qWaitForWindowExposed(fx->form.get());
}

void TestWindowGeometry::cleanup()
{
    fx.reset();
}

void TestWindowGeometry::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("designedFits");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << true;
    QTest::newRow("1366 x 768, top panel") << QRect(0, 27, 1366, 741) << true;
    // Shows what the frame adds: 863 - 847 = 16 across and 704 - 656 = 48 down. The next row has
    // 703 down, one too few for the designed height.
    QTest::newRow("just room for it") << QRect(0, 0, 863, 704) << true;
    QTest::newRow("one pixel short") << QRect(0, 0, 863, 703) << false;
    QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 600) << false;
    QTest::newRow("1024 x 600, top panel") << QRect(0, 32, 1024, 568) << false;
    // Areas that do not begin at 0,0 show that the position is reckoned from the area's own
    // corner. This one is too small both ways: 800 is less than 863 and 480 less than 704.
    QTest::newRow("800 x 480 right of another") << QRect(1920, 0, 800, 480) << false;
    QTest::newRow("above another, negative") << QRect(-200, -768, 1366, 768) << true;
}

void TestWindowGeometry::placement()
{
    QFETCH(QRect, available);
    QFETCH(bool, designedFits);
    const QRect placed = WindowPlacement(Designed, available, UsualWindowFrame);
    // The placed rectangle is the window without its frame; the frame must lie within the area
    // too, so it is added before the check.
    const QRect outer = placed.marginsAdded(UsualWindowFrame);
    QVERIFY2(available.contains(outer), qPrintable(Text(outer)));
    if (designedFits) {
        QCOMPARE(placed.size(), Designed);
    } else {
        // A window that has to shrink may not grow in the other direction beyond its design.
        QVERIFY(placed.width() <= Designed.width() && placed.height() <= Designed.height());
        // As large as the area allows in the dimension that does not fit.
        QVERIFY(outer.width() == available.width() || outer.height() == available.height());
    }
    // Centred, give or take the rounding of odd sizes.
    QVERIFY(std::abs((outer.left() - available.left()) - (available.right() - outer.right())) <= 2);
    // For the 741 high area 741 - 704 = 37 lines are spare, which split at best into 18 and 19, so
    // equal margins cannot be asked for.
    QVERIFY(std::abs((outer.top() - available.top()) - (available.bottom() - outer.bottom())) <= 2);
}

void TestWindowGeometry::windowOnScreen()
{
    QVERIFY(showWindow());
    const MainWindow& w = *fx->form;
    // The available geometry leaves out what panels and docks take up.
    const QRect available = w.screen()->availableGeometry();
    qInfo("window %s on %s", qPrintable(Text(w.frameGeometry())), qPrintable(Text(available)));
    QVERIFY2(available.contains(w.frameGeometry()),
             qPrintable(Text(w.frameGeometry()) + QStringLiteral(" on ") + Text(available)));
    // The size of the screen is not known beforehand, so the designed size is demanded only where
    // it fits with the usual frame around it. The real frame, checked above, may differ from the
    // usual one.
    const QSize room = available.marginsRemoved(UsualWindowFrame).size();
    if (room.width() >= Designed.width() && room.height() >= Designed.height())
        QCOMPARE(w.size(), Designed);
}

void TestWindowGeometry::noChildClipped_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("tab"); // the page of workTabs to show first, if any
    QTest::newRow("ToolBar1") << "ToolBar1"
                              << "";
    QTest::newRow("ToolBar2") << "ToolBar2"
                              << "";
    QTest::newRow("Panel7") << "Panel7"
                            << "";
    QTest::newRow("TabSheet1") << "TabSheet1"
                               << "TabSheet1";
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "TabSheet1";
    QTest::newRow("ToolBar3") << "ToolBar3"
                              << "TabSheet2";
    QTest::newRow("ToolBar4") << "ToolBar4"
                              << "TabSheet3";
}

void TestWindowGeometry::noChildClipped()
{
    QVERIFY(showWindow());
    QFETCH(QString, container);
    QFETCH(QString, tab);
    MainWindow& w = *fx->form;
    // Widgets on a tab page that is not in front count as not visible, so the page comes forward
    // before its container is looked at.
    if (!tab.isEmpty())
        w.workTabs->setCurrentWidget(w.findChild<QWidget*>(tab));
    auto* box = w.findChild<QWidget*>(container);
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    int shown = 0;
    // Direct children only: their geometry is given in the coordinates of box, which is what
    // box->rect() uses. Deeper ones are placed relative to their own parents.
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        ++shown;
        QVERIFY2(box->rect().contains(child->geometry()),
                 qPrintable(child->objectName() + QLatin1Char(' ') + Text(child->geometry()) +
                            QStringLiteral(" in ") + Text(box->rect())));
    }
    // Without this, a container with no visible child would pass without a single check.
    QVERIFY(shown > 0);
}

void TestWindowGeometry::labelsClearOfFields_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("Prefix") << "Label1"
                            << "Edit2";
    QTest::newRow("Start") << "Label2"
                           << "SpinEdit1";
    QTest::newRow("Increament") << "Label3"
                                << "SpinEdit2";
    QTest::newRow("Mni Digital") << "Label4"
                                 << "SpinEdit3";
    QTest::newRow("Count") << "countLabel"
                           << "countComboBox";
    QTest::newRow("Camera clock off by") << "clockLabel"
                                         << "clockEdit";
    QTest::newRow("Scheme") << "schemeLabel"
                            << "schemeComboBox";
}

void TestWindowGeometry::labelsClearOfFields()
{
    QVERIFY(showWindow());
    QFETCH(QString, label);
    QFETCH(QString, field);
    const auto* l = fx->form->findChild<QLabel*>(label);
    const auto* f = fx->form->findChild<QWidget*>(field);
    QVERIFY(l && f);
    // Measures the text itself, as a label can be narrower than its text and cut it off. The sum
    // takes the text to begin at the label's left edge.
    const int textRight = l->x() + l->fontMetrics().horizontalAdvance(l->text());
    // At least two pixels stay free: text ending at 60 needs a field that starts at 63 or later.
    QVERIFY2(textRight + 2 < f->x(),
             qPrintable(QStringLiteral("text ends at %1, field at %2").arg(textRight).arg(f->x())));
    // The label's own rectangle must also end before the field, even where its text is short.
    QVERIFY(l->geometry().right() < f->x());
}

// The boxes right of the spin boxes, and the rows below the output folder, overlap nothing and
// leave the space from design line 448 down free.
void TestWindowGeometry::namingControlsClearOfOthers()
{
    QVERIFY(showWindow());
    MainWindow& w = *fx->form;
    // The copy choice is made first, so the layout is checked as it stands in that mode.
    w.copyToFolderRadio->click();
    const QList<const QWidget*> added{w.timeCheckBox,     w.cameraCheckBox,    w.keepNameCheckBox,
                                      w.countLabel,       w.countComboBox,     w.clockLabel,
                                      w.clockEdit,        w.schemeLabel,       w.schemeComboBox,
                                      w.saveSchemeButton, w.deleteSchemeButton};
    const int freeFrom = DesignScale(w.font())(448);
    for (const QWidget* control : added) {
        QVERIFY2(control->geometry().bottom() < freeFrom, qPrintable(control->objectName()));
        for (const QWidget* other :
             w.renameOptionTab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The control is among these children itself and would overlap itself. Hidden widgets
            // are left out, as they may share a place with a visible one.
            if (other != control && other->isVisible())
                QVERIFY2(!other->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName() + QStringLiteral(" on ") +
                                    other->objectName()));
        }
    }
}

QTEST_MAIN(TestWindowGeometry)
#include "test_window_geometry.moc"
