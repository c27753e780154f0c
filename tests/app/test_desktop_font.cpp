#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using testsupport::WindowFixture;

// The window in a 15-point desktop font: its controls use that font and show every caption
// whole, each inside its parent, on every page.
class TestDesktopFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsFollowTheFont();
    void noCaptionClipped_data();
    void noCaptionClipped();
};

namespace {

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

} // namespace

void TestDesktopFont::initTestCase()
{
    QFont desktop = QApplication::font();
    desktop.setPointSize(15);
    QApplication::setFont(desktop);
}

void TestDesktopFont::controlsFollowTheFont()
{
    WindowFixture f;
    for (const QWidget* w :
         {static_cast<QWidget*>(f.form->Label1), static_cast<QWidget*>(f.form->renameButton),
          static_cast<QWidget*>(f.form->ToolButton7)})
        QCOMPARE(QFontInfo(w->font()).pointSize(), 15);
}

void TestDesktopFont::noCaptionClipped_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 4; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestDesktopFont::noCaptionClipped()
{
    QFETCH(int, page);
    WindowFixture f;
    TForm1& w = *f.form;
    w.RadioButton3->click(); // shows the output folder's controls too
    w.PageControl1->setCurrentIndex(page);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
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

QTEST_MAIN(TestDesktopFont)
#include "test_desktop_font.moc"
