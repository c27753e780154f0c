#include "CliFixture.h"
#include "TestSupport.h"
#include "platform/Translations.h"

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
    void commandLineStdoutStaysEnglish();
};

void TestTranslations::initTestCase()
{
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
    QCOMPARE(f.form->logText->toPlainText(), QStringLiteral("Doppelter Dateiname: ") + picture);
}

void TestTranslations::commandLineStdoutStaysEnglish()
{
    // The child takes its language from the environment, as from a German desktop.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qputenv("LANG", "de_DE.UTF-8");
    Cli cli;
    QVERIFY(cli.write({{"a.jpg", "A"}, {"b.jpg", "B"}}));
    QVERIFY(WriteFile(cli.out + "P1.jpg", "taken"));

    const QString a = cli.pics + "a.jpg";
    const QString b = cli.pics + "b.jpg";
    const Result run = cli.run({"rename", "--json", "-p", "P", "-o", cli.out, a, b, b});
    QCOMPARE(run.Exit, 1);
    QVERIFY2(run.Out.value(0).contains(
                 QStringLiteral("\"reason\":\"Rename refused:%1 To %2P1.jpg\"").arg(a, cli.out)),
             qPrintable(run.Out.join(u'\n')));
    QVERIFY2(
        run.Err.contains(QStringLiteral("Umbenennung abgelehnt: %1 in %2P1.jpg").arg(a, cli.out)),
        qPrintable(run.Err.join(u'\n')));
    QVERIFY(run.Err.contains(QStringLiteral("Doppelter Dateiname: ") + b));

    const Result plain = cli.run({"rename", "-n", "-p", "Q", b});
    QCOMPARE(plain.Out,
             QStringList{b + QStringLiteral("\t") + cli.pics + QStringLiteral("Q1.jpg")});

    const Result help = cli.run({"--help"});
    QVERIFY2(help.Out.value(0).startsWith(QStringLiteral("Aufruf: quentora")),
             qPrintable(help.Out.value(0)));
    const Result usage = cli.run({"rename", "--frobnicate", "pics"});
    QCOMPARE(usage.Err, QStringList{QStringLiteral(
                            "quentora: unbekannte Option --frobnicate; siehe quentora --help")});
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
