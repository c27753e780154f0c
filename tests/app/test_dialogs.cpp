/*
 * Opens a message and a question through Dialogs and checks that markup in their text is shown as
 * typed. Both calls block until the box closes, so ReadNextBox must be called first.
 */
#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using platform::Dialogs;

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesShowTextAsPlainText_data();
    void boxesShowTextAsPlainText();
};

namespace {

struct SeenBox
{
    bool shown = false;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Reads the message box that the next modal loop shows, then closes it.
void ReadNextBox(SeenBox& seen)
{
    // The timer fires inside the box's own event loop. `seen` is held by reference and must live
    // until then.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {true, box->textFormat(), box->text()};
        // Closed only after its text is read; for the question this must come back as No.
        box->reject();
    });
}

} // namespace

void TestDialogs::boxesShowTextAsPlainText_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}

void TestDialogs::boxesShowTextAsPlainText()
{
    QFETCH(bool, question);
    const QString text = QStringLiteral("Cannot create /home/<b>Trip</b>/quentora.");
    SeenBox seen;
    ReadNextBox(seen);
    if (question)
        QCOMPARE(Dialogs::question(nullptr, QStringLiteral("Confirm"), text), Dialogs::Button::No);
    else
        Dialogs::message(nullptr, Dialogs::Icon::Error, QStringLiteral("Quentora"), text);
    // Fails when no message box was the active modal widget as the timer fired.
    QVERIFY(seen.shown);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, text);
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
