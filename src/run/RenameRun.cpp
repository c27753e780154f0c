#include "RunSteps.h"
#include "Unit1.h"
#include "app/InputBlocker.h"
#include "naming/NamingScheme.h"
#include "naming/OutputListBox.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "queue/QueueModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Keeps the button disabled for the length of the run and enables it however the run ends.
class ButtonDisabled
{
public:
    explicit ButtonDisabled(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~ButtonDisabled() { button_->setEnabled(true); }
    ButtonDisabled(const ButtonDisabled&) = delete;
    ButtonDisabled& operator=(const ButtonDisabled&) = delete;

private:
    QPushButton* button_;
};

// An empty or relative text names no folder the user can see: a relative one would be taken
// from the process's own current folder.
bool OutputFolderExists(const QString& folder)
{
    return folder.startsWith(QLatin1Char('/')) && platform::DirectoryExists(folder);
}

} // namespace

void RefuseRow(TForm1& form, int row, const QStringList& outputLines)
{
    form.queue->setFlag(row, false);
    form.LogError(QStringLiteral("Rename refused:") + form.queue->row(row).SourcePath +
                  QStringLiteral(" To ") + outputLines.at(row));
}

void RefuseUndatedRows(TForm1& form, const QStringList& outputLines)
{
    for (int i = 0; i < form.queue->size(); ++i) {
        if (form.queue->row(i).DateMissing)
            RefuseRow(form, i, outputLines);
    }
}

void TForm1::renameButtonClick()
{
    Edit3->setText(NormaliseOutputFolder(Edit3->text()));
    const QString output = Edit3->text();
    // Only a copy run writes into the output folder.
    const bool copyMode = RadioButton3->isChecked();
    if (copyMode && !OutputFolderExists(output)) {
        platform::Dialogs::message(
            this, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
            QStringLiteral("The output directory ") + output + QStringLiteral(" does not exist!"));
        return;
    }

    const ButtonDisabled disabled(renameButton);
    const InputBlocker noInput;
    if (CheckBox3->isChecked())
        ToolButton12Click();
    BuildOutputList();
    const QStringList lines = outputListBox->lines();
    for (int i = 0; i < queue->size(); ++i)
        queue->setFlag(i, true);
    RefuseUndatedRows(*this, lines);

    if (copyMode)
        CopyToOutputFolder(*this, lines);
    else
        RenameInPlace(*this, lines);
}
