#include "TestSupport.h"
#include "app/DesignScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using testsupport::WindowFixture;

// The window in a 15-point desktop font, chosen before the program starts or while it runs:
// its controls use that font and show every caption whole, each inside its parent, on every
// page, as at start. A font made smaller again gives back the sizes of a start in that font.
class TestDesktopFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void controlsFollowTheFont_data();
    void controlsFollowTheFont();
    void noCaptionClipped_data();
    void noCaptionClipped();
    void changedFontSizesAsAtStart_data();
    void changedFontSizesAsAtStart();

private:
    QFont desktop_; // the toolkit's own font, before any test changes it
};

namespace {

QFont Large(QFont font)
{
    font.setPointSize(15);
    return font;
}

QString Shown(QString caption)
{
    caption.replace(QLatin1String("&&"), QLatin1String("\t"));
    caption.remove(u'&');
    return caption.replace(u'\t', u'&');
}

QString Where(const QWidget* w)
{
    const QRect r = w->geometry();
    return w->objectName() +
           QStringLiteral(" %1x%2 at %3,%4 in ")
               .arg(r.width())
               .arg(r.height())
               .arg(r.x())
               .arg(r.y()) +
           w->parentWidget()->objectName();
}

// A window made in the desktop's font `atStart`, shown, and given `whileRunning` if any.
std::unique_ptr<WindowFixture> ShownWindow(const QFont& atStart, const QFont* whileRunning)
{
    QApplication::setFont(atStart);
    auto f = std::make_unique<WindowFixture>();
    f->form->copyToFolderRadio->click(); // shows the output folder's controls too
    f->form->show();
    if (!QTest::qWaitForWindowExposed(f->form.get()))
        return nullptr;
    if (!whileRunning)
        return f;
    // The toolkit tells the windows of the change once back in its event loop.
    QApplication::setFont(*whileRunning);
    if (!QTest::qWaitFor([&] { return f->form->font() == WindowFont(*whileRunning); }))
        return nullptr;
    return f;
}

// The sizes the designed places give: every control of the fixed pages and strips, and the
// bars and buttons of fixed size.
QStringList FixedPlaces(const MainWindow& w)
{
    QStringList places;
    for (const QWidget* child : w.renameOptionTab->findChildren<QWidget*>())
        // Not the lists a combo box pops up, which the toolkit makes when it needs them.
        if (!child->objectName().isEmpty() && child->window() == &w)
            places.append(Where(child));
    for (const QWidget* button : {w.previewButton, w.renameButton, w.cancelButton})
        places.append(Where(button));
    for (const QWidget* sized :
         {static_cast<const QWidget*>(w.folderStatusBar),
          static_cast<const QWidget*>(w.queueStatusBar), static_cast<const QWidget*>(w.runControls),
          static_cast<const QWidget*>(w.progressPanel),
          static_cast<const QWidget*>(w.addToQueueBar), static_cast<const QWidget*>(w.queueToolBar),
          static_cast<const QWidget*>(w.removeFromQueueButton),
          static_cast<const QWidget*>(w.clearLogButton)})
        places.append(
            sized->objectName() +
            QStringLiteral(" %1x%2").arg(sized->minimumWidth()).arg(sized->minimumHeight()));
    return places;
}

} // namespace

void TestDesktopFont::initTestCase()
{
    desktop_ = QApplication::font();
}

void TestDesktopFont::cleanup()
{
    QApplication::setFont(desktop_);
}

void TestDesktopFont::controlsFollowTheFont_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::newRow("chosen before start") << false;
    QTest::newRow("changed while running") << true;
}

void TestDesktopFont::controlsFollowTheFont()
{
    QFETCH(bool, whileRunning);
    const QFont large = Large(desktop_);
    const auto f = whileRunning ? ShownWindow(desktop_, &large) : ShownWindow(large, nullptr);
    QVERIFY(f);
    for (const QWidget* w :
         {static_cast<QWidget*>(f->form->prefixLabel), static_cast<QWidget*>(f->form->renameButton),
          static_cast<QWidget*>(f->form->removeFromQueueButton)})
        QCOMPARE(QFontInfo(w->font()).pointSize(), 15);
}

void TestDesktopFont::noCaptionClipped_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("whileRunning");
    for (const bool whileRunning : {false, true})
        for (int page = 0; page < 4; ++page)
            QTest::addRow("page %d, %s", page, whileRunning ? "changed while running" : "at start")
                << page << whileRunning;
}

void TestDesktopFont::noCaptionClipped()
{
    QFETCH(int, page);
    QFETCH(bool, whileRunning);
    const QFont large = Large(desktop_);
    const auto f = whileRunning ? ShownWindow(desktop_, &large) : ShownWindow(large, nullptr);
    QVERIFY(f);
    MainWindow& w = *f->form;
    w.workTabs->setCurrentIndex(page);
    QApplication::processEvents(); // the page's layout
    int checked = 0;
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QWidget* parent = child->parentWidget();
        // A scrolled list's contents may pass its viewport by design.
        if (!qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
            QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(Where(child)));
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(child))
            text = Shown(button->text());
        if (text.isEmpty())
            continue;
        ++checked;
        QVERIFY2(child->fontMetrics().horizontalAdvance(text) <= child->contentsRect().width(),
                 qPrintable(Where(child) + QStringLiteral(": ") + text));
    }
    QVERIFY(checked > 0);
}

void TestDesktopFont::changedFontSizesAsAtStart_data()
{
    QTest::addColumn<bool>("larger");
    QTest::newRow("made larger") << true;
    QTest::newRow("made larger, then as it was") << false;
}

void TestDesktopFont::changedFontSizesAsAtStart()
{
    QFETCH(bool, larger);
    const QFont large = Large(desktop_);
    const QFont& last = larger ? large : desktop_;
    QStringList atStart;
    {
        const auto f = ShownWindow(last, nullptr);
        QVERIFY(f);
        atStart = FixedPlaces(*f->form);
    }
    const auto f = ShownWindow(larger ? desktop_ : large, &last);
    QVERIFY(f);
    QCOMPARE(FixedPlaces(*f->form), atStart);
}

QTEST_MAIN(TestDesktopFont)
#include "test_desktop_font.moc"
