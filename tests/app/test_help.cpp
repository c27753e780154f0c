/*
 * Checks the help window and the About box through a real main window, and the two functions that
 * work out where the help page lies. The tests that open help first copy the page beside the test
 * executable, because that is where the program looks, and cleanup() takes it away again so that
 * no test inherits it. Message boxes and addresses handed to the desktop are recorded by
 * platform::Dialogs and read back with takeShown() and takeOpened(). The About box is driven from
 * AboutBox::ModalHook, which a test must set before it calls showAboutBox().
 */
#include "AboutBox.h"
#include "HelpPath.h"
#include "HelpWindow.h"
#include "TestSupport.h"
#include "dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

// Where the program under test looks for its help file: beside the test executable.
QString HelpBesideExecutable()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quentora.html");
}

void PutHelpBesideExecutable()
{
    // QFile::copy does not overwrite, so a page left by an aborted run would make the copy fail.
    QFile::remove(HelpBesideExecutable());
    QVERIFY(QFile::copy(QStringLiteral(QUENTORA_HELP_SOURCE), HelpBesideExecutable()));
}

// The part of the page's address after "#", which tells the section shown: "errors" for
// quentora.html#errors.
QString Fragment(const QTextBrowser* browser)
{
    return browser->source().fragment();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test and every data row, failed ones included.
    void cleanup()
    {
        QFile::remove(HelpBesideExecutable());
        // The hooks capture locals of their test by reference, so one left set would reach into a
        // finished function.
        AboutBox::ModalHook = nullptr;
    }

    void helpPath_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in a folder") << "/opt/quentora/bin/quentora"
                                     << "/opt/quentora/bin/quentora.html";
        // The folder is "/" itself here, so joining folder, slash and name blindly would give
        // "//quentora.html".
        QTest::newRow("at the root") << "/quentora"
                                     << "/quentora.html";
        // The page's name is fixed: it does not follow the name of the executable.
        QTest::newRow("other executable name") << "/usr/local/bin/photo-renamer"
                                               << "/usr/local/bin/quentora.html";
        // Adding ".html" to the executable's name would give quentora.bin.html.
        QTest::newRow("dotted executable name") << "/home/a/quentora.bin"
                                                << "/home/a/quentora.html";
        // Cutting the path at its first dot would give /opt/q.html.
        QTest::newRow("dotted folder") << "/opt/q.v2/quentora"
                                       << "/opt/q.v2/quentora.html";
    }

    void helpPath()
    {
        QFETCH(QString, executable);
        QFETCH(QString, expected);
        QCOMPARE(HelpFilePath(executable), expected);
    }

    // An installation puts the help file under share/quentora; one beside the executable, as
    // in the build tree, comes first.
    void findHelpFile_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed only") << false << true << "share/quentora/quentora.html";
        QTest::newRow("both") << true << true << "bin/quentora.html";
        // With no page in either place the path beside the executable comes back, so the message
        // checked in missingHelpFileIsReported() has a place to name.
        QTest::newRow("neither") << false << false << "bin/quentora.html";
    }

    void findHelpFile()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        // A small installation in a temporary folder. The executable is never created, only its
        // path is passed on, so the search has to work from the path alone.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/quentora")));
        if (beside)
            testsupport::WriteFile(prefix.filePath(QStringLiteral("bin/quentora.html")), "x");
        if (installed)
            testsupport::WriteFile(prefix.filePath(QStringLiteral("share/quentora/quentora.html")),
                                   "x");
        QCOMPARE(FindHelpFile(prefix.filePath(QStringLiteral("bin/quentora"))),
                 prefix.filePath(expected));
    }

    void contentShowsTableOfContents()
    {
        PutHelpBesideExecutable();
        testsupport::WindowFixture f;
        f.form->showHelpContents();
        QVERIFY(platform::Dialogs::takeShown().isEmpty());
        HelpWindow* help = f.form->helpWindow;
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->browser->source().toLocalFile(), HelpBesideExecutable());
        QCOMPARE(Fragment(help->browser), QStringLiteral("contents"));
        QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Error log lines")));

        // The contents heading is the first line in view.
        QScrollBar* bar = help->browser->verticalScrollBar();
        // If the page fitted the view there would be no scrolling, and the position checks below
        // would hold wherever the browser stood.
        QVERIFY(bar->maximum() > 0);
        const int atContents = bar->value();
        // The point is in viewport coordinates, just inside the top left corner, so the block
        // found there is the topmost one in view.
        QCOMPARE(help->browser->cursorForPosition(QPoint(10, 10)).block().text(),
                 QStringLiteral("Contents"));

        // Chosen again after scrolling away: the same window, back at the contents.
        bar->setValue(bar->maximum());
        f.form->showHelpContents();
        QCOMPARE(f.form->helpWindow, help);
        QCOMPARE(bar->value(), atContents);
    }

    void linksBackAndForward()
    {
        PutHelpBesideExecutable();
        testsupport::WindowFixture f;
        f.form->showHelpContents();
        HelpWindow* help = f.form->helpWindow;
        QVERIFY(!help->backButton->isEnabled());

        // Emitted by hand, so the test does not depend on where a link is laid out. The address is
        // a bare fragment and has to be taken as a place in the page already open.
        Q_EMIT help->browser->anchorClicked(QUrl(QStringLiteral("#errors")));
        QCOMPARE(Fragment(help->browser), QStringLiteral("errors"));
        QCOMPARE(help->browser->source().toLocalFile(), HelpBesideExecutable());
        QVERIFY(help->backButton->isEnabled());
        QVERIFY(!help->forwardButton->isEnabled());

        QTest::mouseClick(help->backButton, Qt::LeftButton);
        QCOMPARE(Fragment(help->browser), QStringLiteral("contents"));
        QVERIFY(help->forwardButton->isEnabled());
        QTest::mouseClick(help->forwardButton, Qt::LeftButton);
        QCOMPARE(Fragment(help->browser), QStringLiteral("errors"));

        // An address outside the file goes to the desktop; the help page stays.
        const QUrl outside(QStringLiteral("https://example.org/page"));
        Q_EMIT help->browser->anchorClicked(outside);
        // The list covers the "#errors" link too: had that gone to the desktop as well, there
        // would be two addresses here.
        QCOMPARE(platform::Dialogs::takeOpened(), QList<QUrl>{outside});
        QCOMPARE(Fragment(help->browser), QStringLiteral("errors"));
    }

    // Qt ends the program when the last visible window closes, so a help window that stayed open
    // would keep it running after the main window has gone.
    void closingTheMainWindowEndsTheProgramWithHelpOpen()
    {
        PutHelpBesideExecutable();
        testsupport::WindowFixture f;
        f.form->show();
        f.form->showHelpContents();
        QVERIFY(f.form->helpWindow->isVisible());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Set ahead, because a question asked on closing comes up inside exec(), where the test
        // cannot step in.
        platform::Dialogs::setNextAnswer(platform::Dialogs::Button::Yes);
        // The program ends when its event loop does; the guard only bounds a failure.
        QTimer::singleShot(0, f.form.get(), [&] { f.form->close(); });
        QTimer::singleShot(5000, qApp, &QCoreApplication::quit);
        // Blocks until the loop ends, so the spy, the answer and both timers have to be in place
        // before it.
        QCoreApplication::exec();
        QCOMPARE(lastClosed.count(), 1);
    }

    void missingHelpFileIsReported()
    {
        // Needed when this test runs first after an aborted run, as cleanup() only follows a test.
        QFile::remove(HelpBesideExecutable());
        testsupport::WindowFixture f;
        f.form->showHelpContents();
        const auto shown = platform::Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Quentora"));
        QCOMPARE(shown[0].text, QStringLiteral("The help file ") + HelpBesideExecutable() +
                                    QStringLiteral(" was not found."));
        QVERIFY(!f.form->helpWindow);
    }

    void aboutBoxLooksAsDesigned()
    {
        testsupport::WindowFixture f;
        int calls = 0;
        // The hook plays the user: it gets the box that showAboutBox() made, looks at it, closes
        // it and returns its result.
        AboutBox::ModalHook = [&](AboutBox& box) {
            ++calls;
            box.show();
            // On failure QVERIFY and QCOMPARE leave the function with a plain return, which a hook
            // returning a value cannot contain. The inner lambda returns nothing, and after a
            // failure in it the click below still closes the box.
            [&] {
                QCOMPARE(box.windowTitle(), QStringLiteral("About"));
                QCOMPARE(box.size(), QSize(378, 291));
                // Equal limits mean the box cannot be resized.
                QCOMPARE(box.minimumSize(), box.maximumSize());
                QVERIFY(!(box.windowFlags() & Qt::WindowMinMaxButtonsHint));
                QCOMPARE(box.productBox->geometry(), QRect(24, 24, 329, 129));
                QVERIFY(box.productBox->title().isEmpty());

                QCOMPARE(box.productLabel->text(), QStringLiteral("Quentora"));
                QVERIFY(box.productLabel->font().bold());
                QCOMPARE(box.productLabel->font().pointSize(), 10);
                QCOMPARE(box.versionLabel->text(), QStringLiteral("Version 2.2"));
                QVERIFY(box.versionLabel->font().bold());
                QCOMPARE(box.homePageLabel->text(), QStringLiteral("Quentora Help"));
                QVERIFY(box.homePageLabel->font().underline());
                QCOMPARE(box.homePageLabel->palette().color(QPalette::WindowText),
                         QColor(Qt::blue));
                QCOMPARE(box.homePageLabel->cursor().shape(), Qt::PointingHandCursor);

                const int frame = box.productBox->width();
                // The labels' widths depend on the font, so the centre is computed rather than
                // fixed: a label 100 wide in the frame of 329 belongs at (329 - 100) / 2 = 114,
                // the half pixel dropped.
                for (QLabel* l : {box.productLabel, box.versionLabel, box.homePageLabel}) {
                    QCOMPARE(l->textFormat(), Qt::PlainText);
                    QCOMPARE(l->width(), l->sizeHint().width());
                    QCOMPARE(l->x(), (frame - l->width()) / 2);
                }
                QCOMPARE(box.productLabel->y(), 16);
                QCOMPARE(box.versionLabel->y(), 40);
                QCOMPARE(box.homePageLabel->y(), 96);

                QCOMPARE(box.buttonPanel->geometry(), QRect(24, 240, 329, 2));
                QCOMPARE(box.buttonPanel->frameShadow(), QFrame::Sunken);
                QCOMPARE(box.okButton->text(), QStringLiteral("&Ok"));
                QCOMPARE(box.okButton->geometry(), QRect(264, 248, 89, 33));
                QCOMPARE(box.focusWidget(), box.okButton);
            }();
            QTest::mouseClick(box.okButton, Qt::LeftButton);
            return box.result();
        };
        f.form->showAboutBox();
        // Without this the test would pass with none of the checks above made, if the hook were
        // not called.
        QCOMPARE(calls, 1);
    }

    void aboutIsFreshEachTime()
    {
        testsupport::WindowFixture f;
        QPointer<AboutBox> first;
        AboutBox::ModalHook = [&](AboutBox& box) {
            box.show();
            first = &box;
            box.productLabel->setText(QStringLiteral("changed"));
            // Text and position are both spoiled, so a box used twice would show it in the second
            // round.
            box.productLabel->move(0, box.productLabel->y());
            box.accept();
            return box.result();
        };
        f.form->showAboutBox();
        QVERIFY(first.isNull()); // released once closed

        QString title;
        int left = -1;
        // The two start values differ, so the comparison at the end fails if the second hook does
        // not run.
        int expected = -2;
        AboutBox::ModalHook = [&](AboutBox& box) {
            box.show();
            // Copied out, since the box is gone by the time showAboutBox() returns.
            title = box.productLabel->text();
            left = box.productLabel->x();
            expected = (box.productBox->width() - box.productLabel->width()) / 2;
            box.accept();
            return box.result();
        };
        f.form->showAboutBox();
        QCOMPARE(title, QStringLiteral("Quentora"));
        QCOMPARE(left, expected);
    }

    // The link opens the help installed with the program, in its own window, once the box is
    // closed; no web address is opened.
    void linkOpensTheHelp()
    {
        PutHelpBesideExecutable();
        testsupport::WindowFixture f;
        AboutBox::ModalHook = [&](AboutBox& box) {
            box.show();
            QTest::mouseClick(box.homePageLabel, Qt::LeftButton);
            // The click itself has to close the box, before the hook returns. The lambda is there
            // for the plain return inside QVERIFY, as in aboutBoxLooksAsDesigned().
            [&] { QVERIFY(!box.isVisible()); }();
            return box.result();
        };
        f.form->showAboutBox();
        HelpWindow* help = f.form->helpWindow;
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->browser->source().toLocalFile(), HelpBesideExecutable());
        QCOMPARE(Fragment(help->browser), QStringLiteral("contents"));
        QVERIFY(platform::Dialogs::takeOpened().isEmpty());
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
