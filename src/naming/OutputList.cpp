/*
 * Turns the queue and the form's naming controls into the list of output paths, one line per queue
 * row, and marks the rows whose date could not be read. The preview button runs the build first
 * and only then shows the page with the result.
 */
#include "NamingScheme.h"
#include "OutputListBox.h"
#include "PictureDate.h"
#include "Unit1.h"
#include "app/BusyProgress.h"
#include "app/InputBlocker.h"
#include "catalogue/orvantis_filelib.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {
constexpr int PreviewOutputPage = 1;
}

void TForm1::BuildOutputList()
{
    // An output folder empty after trimming stays empty; the run treats it as missing.
    Edit3->setText(NormaliseOutputFolder(Edit3->text()));
    const NamingScheme scheme = SchemeOf(*this);
    const bool copyMode = RadioButton3->isChecked();
    const QString outputFolder = Edit3->text();

    outputListBox->clear();
    const int count = queue->size();
    QStringList lines;
    lines.reserve(count);
    BusyProgress progress(ProgressBar1, count);
    for (int i = 0; i < count; ++i) {
        const QueueRow& row = queue->row(i);
        QString date;
        bool dateMissing = false;
        if (scheme.AddDate) {
            const std::optional<QString> found = PictureDate(row.SourcePath);
            dateMissing = !found;
            if (found)
                date = *found;
            else
                LogError(QStringLiteral("Cannot read date:") + row.SourcePath);
        }
        // Set for each row, also when no date is asked for, so that a mark left by an earlier
        // build is cleared.
        queue->setDateMissing(i, dateMissing);
        const QString& folder = copyMode ? outputFolder : row.Columns.Directory;
        // A row without a date still gets its line, which keeps lines and rows index for index. No
        // slash is added here: the folder must already end in one.
        lines.append(folder + NameStem(scheme, date, i + 1) + QLatin1Char('.') +
                     ExtOfName(row.Columns.Name));
        progress.step(i);
    }
    progress.finish();
    outputListBox->setLines(lines);
    FitHorizontalExtent(outputListBox);
}

void TForm1::previewButtonClick()
{
    const InputBlocker noInput;
    BuildOutputList();
    PageControl1->setCurrentIndex(PreviewOutputPage);
}
