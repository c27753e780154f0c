/*
 * Checks the German texts of the window, of single log lines and of the command line. The first
 * two run in this process and rely on the translations that initTestCase loads before them. The
 * command line runs as a child process, so its language is set through the environment it
 * inherits. Expected texts are compared in full where possible, so that file names are seen to
 * come through unchanged.
 */
#include "CliFixture.h"
#include "TestSupport.h"
#include "platform/Translations.h"
#include "run/TranslatedLine.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using testsupport::WindowFixture;

// The program in German: the window and the command line's stderr translated, while the
// command line's stdout, which scripts read, stays as it is in every language.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowSpeaksGerman();
    void logLineKeepsItsParts_data();
    void logLineKeepsItsParts();
    void commandLineStdoutStaysEnglish();
};

void TestTranslations::initTestCase()
{
    // The locale is given outright, so the result does not hang on the language of the machine
    // running the tests.
    platform::LoadTranslations(QLocale(QLocale::German, QLocale::Germany));
}

void TestTranslations::windowSpeaksGerman()
{
    WindowFixture f;
    QCOMPARE(f.form->renameButton->text(), QStringLiteral("&Umbenennen"));
    QCOMPARE(f.form->workTabs->tabText(0), QStringLiteral("Benennung"));
    // A file given twice is queued once, and the log says so.
    const QString picture = f.homePath() + QStringLiteral("/a.jpg");
    QVERIFY(WriteFile(picture, "JPEG"));
    f.form->dropOnQueue({picture});
    f.form->dropOnQueue({picture});
    // The whole log is compared, so the first drop must have written nothing to it.
    QCOMPARE(f.form->logText->toPlainText(), QStringLiteral("Doppelter Dateiname: ") + picture);
}

void TestTranslations::logLineKeepsItsParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("reason translated")
        << "Undo skipped: /p/a.jpg (its old name is taken)"
        << "Nicht rückgängig gemacht: /p/a.jpg (der alte Name ist vergeben)";
    // The written line runs the new name straight into "Path:", so the parts have to be cut at the
    // form's own words. The system's message in brackets is kept, unlike the program's own reason
    // in the row above.
    QTest::newRow("system message kept")
        << "Rename failed:a.jpg To /p/X1.jpgPath: /p/ (Permission denied)"
        << "Umbenennung fehlgeschlagen: a.jpg in /p/X1.jpg, Ordner: /p/ (Permission denied)";
    // %1 and %2 are also the markers QString::arg fills in; as part of a name they must come out
    // as they went in.
    QTest::newRow("percent signs in a name") << "Duplicat file name:/p/%1 %2.jpg"
                                             << "Doppelter Dateiname: /p/%1 %2.jpg";
    QTest::newRow("usage problem within a line")
        << "quentora: --digits must be a whole number from 1 to 5, not 9; see quentora --help"
        << "quentora: --digits muss eine ganze Zahl von 1 bis 5 sein, nicht 9; siehe quentora "
           "--help";
    // Which " To " parts the names cannot be told: the line stays as written.
    QTest::newRow("name holding the form's words") << "Rename refused:/p/a To b.jpg To /p/X1.jpg"
                                                   << "Rename refused:/p/a To b.jpg To /p/X1.jpg";
    QTest::newRow("unknown line") << "Something else: /p/a.jpg"
                                  << "Something else: /p/a.jpg";
}

void TestTranslations::logLineKeepsItsParts()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(TranslatedLine(line), shown);
}

void TestTranslations::commandLineStdoutStaysEnglish()
{
    // The child takes its language from the environment, as from a German desktop.
    qunsetenv("LC_ALL");
    // LC_ALL, LC_MESSAGES and LANGUAGE would each take precedence over LANG, so they are removed
    // for LANG to decide.
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qputenv("LANG", "de_DE.UTF-8");
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "A"}, {"b.jpg", "B"}}));
    // P1.jpg is the name a.jpg would get, so that file is refused and the exit code is 1.
    QVERIFY(WriteFile(cli.out + "P1.jpg", "taken"));

    const QString a = cli.pics + "a.jpg";
    const QString b = cli.pics + "b.jpg";
    const Result run = cli.run({"rename", "--json", "-p", "P", "-o", cli.out, a, b, b});
    QCOMPARE(run.Exit, 1);
    // value(0) gives an empty string when nothing was printed, so the check fails with a message
    // instead of reading past the end.
    QVERIFY2(run.Out.value(0).contains(
                 QStringLiteral("\"reason\":\"Rename refused:%1 To %2P1.jpg\"").arg(a, cli.out)),
             qPrintable(run.Out.join(u'\n')));
    QVERIFY2(
        run.Err.contains(QStringLiteral("Umbenennung abgelehnt: %1 in %2P1.jpg").arg(a, cli.out)),
        qPrintable(run.Err.join(u'\n')));
    // b was passed twice, which is reported on stderr in German.
    QVERIFY(run.Err.contains(QStringLiteral("Doppelter Dateiname: ") + b));

    const Result plain = cli.run({"rename", "-n", "-p", "Q", b});
    QCOMPARE(plain.Out,
             QStringList{b + QStringLiteral("\t") + cli.pics + QStringLiteral("Q1.jpg")});

    // The help is text for people: it goes to stdout and is translated all the same.
    const Result help = cli.run({"--help"});
    QVERIFY2(help.Out.value(0).startsWith(QStringLiteral("Aufruf: quentora")),
             qPrintable(help.Out.value(0)));
    const Result usage = cli.run({"rename", "--frobnicate", "pics"});
    QCOMPARE(usage.Err, QStringList{QStringLiteral(
                            "quentora: unbekannte Option --frobnicate; siehe quentora --help")});
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
