/*
 * Checks the button that sorts the queue by the time each picture was taken. QueuePictures writes
 * JPEG files with a chosen EXIF date and last-write time and queues them in a known order; the
 * test then clicks the button, waits until the window is idle and compares the names in the queue.
 * The data table covers ties, missing dates and unreadable dates, and the last test follows the
 * effect of sorting on an output list built earlier.
 */
#include "ExifJpeg.h"
#include "TestSupport.h"
#include "app/OutputListBox.h"
#include "queue/QueueModel.h"

#include <QDateTime>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using testsupport::WindowFixture;

// "By date" orders the queue by when each picture was taken, to the second.
class TestQueueByDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void button();
    void ordersByDateTaken_data();
    void ordersByDateTaken();
    void emptiesStaleOutputList();
};

namespace {

// One picture: its name, its EXIF capture date (empty for none) and its last-write time.
struct Picture
{
    QString name;
    // Raw bytes rather than a date, so that a case can hold partial or impossible dates. The
    // closing NUL is added when the file is written.
    QByteArray taken;
    // ISO text without a zone, which Qt reads as local time.
    QString written;
};

// Names in queue order, so that comparing them checks the sorting itself.
QStringList QueuedNames(const MainWindow& w)
{
    QStringList names;
    for (const ListRow& row : w.queue->rows())
        names << row.Name;
    return names;
}

// Writes the pictures into `dir` and queues them in the order given.
void QueuePictures(MainWindow& w, const QString& dir, const QList<Picture>& pictures)
{
    // Rows are gathered first and appended in one go, after every file exists with its final
    // times. QVERIFY leaves the enclosing function with a plain return, so this helper has to
    // return void.
    QVector<ListRow> rows;
    for (const Picture& p : pictures) {
        testsupport::ExifSpec spec;
        // EXIF stores text with a closing NUL, so one is added to the date. With no date, the EXIF
        // block is left out altogether instead of holding an empty text.
        if (!p.taken.isEmpty())
            spec.dateTimeOriginal = p.taken + '\0';
        else
            spec.exifIfd = false;
        const QString path = dir + p.name;
        QVERIFY(testsupport::WriteFile(path, testsupport::ExifJpeg(spec)));
        const QDateTime written = QDateTime::fromString(p.written, Qt::ISODate);
        // Set after the content is written, because writing the file would itself update the
        // last-write time.
        QVERIFY(testsupport::SetFileTimes(path, written, written));
        rows << testsupport::QueuedFile(dir, p.name);
    }
    // These rows go straight into the model and not through the window's queueing methods, so the
    // counts are refreshed by hand.
    w.queue->append(rows);
    w.UpdateCounts();
}

} // namespace

// Lets Qt Test carry the pictures in a table column. The macro has to stand outside any namespace
// and after the full definition of the type.
Q_DECLARE_METATYPE(Picture)

void TestQueueByDate::button()
{
    WindowFixture f;
    const QToolButton* b = f.form->sortByDateButton;
    // The cast gives both sides the same pointer type, which QCOMPARE requires.
    QCOMPARE(b->parentWidget(), static_cast<QWidget*>(f.form->queueToolBar));
    QCOMPARE(b->text(), QStringLiteral("By date"));
    QCOMPARE(b->toolTip(), QStringLiteral("Order the queue by the date each picture was taken"));
    QVERIFY(b->autoRaise());
}

void TestQueueByDate::ordersByDateTaken_data()
{
    QTest::addColumn<QList<Picture>>("pictures");
    QTest::addColumn<QStringList>("expected");
    // A filler last-write time for pictures whose EXIF date should decide. It is earlier than
    // every EXIF date used beside it, so a sort that wrongly used it would give another order.
    const QString noon = QStringLiteral("2015-06-01T12:00:00");
    QTest::newRow("time of day counts, not the names")
        << QList<Picture>{{"a.jpg", "2021:05:01 10:00:00", noon},
                          {"b.jpg", "2021:05:01 09:00:01", noon},
                          {"c.jpg", "2021:05:01 09:00:00", noon},
                          {"d.jpg", "2020:12:31 23:59:59", noon}}
        << QStringList{"d.jpg", "c.jpg", "b.jpg", "a.jpg"};
    // b comes first by one second. a's file time and d's EXIF time are both 08:30:00, so they keep
    // their queue order, and c follows a second later.
    QTest::newRow("last-write time without EXIF date")
        << QList<Picture>{{"a.jpg", "", "2019-03-02T08:30:00"},
                          {"b.jpg", "2019:03:02 08:29:59", noon},
                          {"c.jpg", "", "2019-03-02T08:30:01"},
                          {"d.jpg", "2019:03:02 08:30:00", noon}}
        << QStringList{"b.jpg", "a.jpg", "d.jpg", "c.jpg"};
    // z, a and k share 10:00:00, k through its file time. They stay in that order behind m, which
    // a sort that is not stable could break.
    QTest::newRow("ties keep the queue's order")
        << QList<Picture>{{"z.jpg", "2018:01:01 10:00:00", noon},
                          {"m.jpg", "2018:01:01 09:00:00", noon},
                          {"a.jpg", "2018:01:01 10:00:00", noon},
                          {"k.jpg", "", "2018-01-01T10:00:00"}}
        << QStringList{"m.jpg", "z.jpg", "a.jpg", "k.jpg"};
    // By last-write time a would come first, from 2001; by EXIF date b is one second earlier and
    // leads.
    QTest::newRow("EXIF date wins over an earlier last-write time")
        << QList<Picture>{{"a.jpg", "2022:07:07 07:07:07", "2001-01-01T00:00:00"},
                          {"b.jpg", "2022:07:07 07:07:06", "2023-01-01T00:00:00"}}
        << QStringList{"b.jpg", "a.jpg"};
    // The time that orders a picture is the one whose date its new name would carry.
    QTest::newRow("EXIF date without a time is taken at midnight")
        << QList<Picture>{{"a.jpg", "", "2019-03-02T08:00:00"},
                          {"b.jpg", "2019:03:02", "2020-01-01T00:00:00"}}
        << QStringList{"b.jpg", "a.jpg"};
    // b was taken at 11:00, an hour before a's file time. If its day-first date were not
    // understood, its file time in 2020 would put it last.
    QTest::newRow("EXIF date in the day-first layout")
        << QList<Picture>{{"a.jpg", "", "2019-06-28T12:00:00"},
                          {"b.jpg", "28.06.2019 11:00:00", "2020-01-01T00:00:00"}}
        << QStringList{"b.jpg", "a.jpg"};
    // The zeros in a and the 30th of February in c are no dates, so file times stand in: c falls
    // in 2018, then come b at 09:00, d at 09:30 and a at 10:00.
    QTest::newRow("EXIF text that is no date gives way to the last-write time")
        << QList<Picture>{{"a.jpg", "0000:00:00 00:00:00", "2019-01-01T10:00:00"},
                          {"b.jpg", "2019:01:01 09:00:00", noon},
                          {"c.jpg", "2019:02:30 08:00:00", "2018-12-31T10:00:00"},
                          {"d.jpg", "2019:01:01 09:30:00", noon}}
        << QStringList{"c.jpg", "b.jpg", "d.jpg", "a.jpg"};
}

void TestQueueByDate::ordersByDateTaken()
{
    QFETCH(QList<Picture>, pictures);
    QFETCH(QStringList, expected);
    WindowFixture f;
    // homePath() has no closing slash, but a row's folder needs one because the file name is added
    // directly to it.
    QueuePictures(*f.form, f.homePath() + QLatin1Char('/'), pictures);
    f.form->sortByDateButton->click();
    QVERIFY(testsupport::WaitIdle(*f.form));
    QCOMPARE(QueuedNames(*f.form), expected);
    // Source paths move with their rows.
    for (const ListRow& row : f.form->queue->rows())
        QCOMPARE(row.path(), f.homePath() + QLatin1Char('/') + row.Name);
}

// b is queued before a but was taken later, so sorting really changes the order. The two output
// lines belonged to the old order and must go, while preview stays enabled because the queue still
// holds rows.
void TestQueueByDate::emptiesStaleOutputList()
{
    WindowFixture f;
    QueuePictures(*f.form, f.homePath() + QLatin1Char('/'),
                  {{"b.jpg", "2020:01:01 10:00:00", "2020-01-01T00:00:00"},
                   {"a.jpg", "2019:01:01 10:00:00", "2020-01-01T00:00:00"}});
    f.form->BuildOutputList();
    QVERIFY(testsupport::WaitIdle(*f.form));
    QCOMPARE(f.form->outputListBox->count(), 2);
    f.form->sortByDateButton->click();
    QVERIFY(testsupport::WaitIdle(*f.form));
    QCOMPARE(QueuedNames(*f.form), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(f.form->outputListBox->count(), 0);
    QVERIFY(f.form->previewButton->isEnabled());
}

QTEST_MAIN(TestQueueByDate)
#include "test_queue_by_date.moc"
