// The window's settings, kept between starts in the desktop's configuration folder.
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <memory>

namespace {

// Named from the configuration folder as it is now, so that a change of HOME or
// XDG_CONFIG_HOME is followed (QSettings's own paths are fixed at first use).
std::unique_ptr<QSettings> Store()
{
    return std::make_unique<QSettings>(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/quentora/quentora.conf"),
        QSettings::IniFormat);
}

void Restore(QSettings& s, const QString& key, QCheckBox* box)
{
    box->setChecked(s.value(key, box->isChecked()).toBool());
}

void Restore(QSettings& s, const QString& key, SpinEdit* spin)
{
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    if (ok)
        spin->setValue(value);
}

} // namespace

void TForm1::RestoreSettings()
{
    const auto s = Store();
    if (s->contains(QStringLiteral("Window/Geometry")))
        restoreGeometry(s->value(QStringLiteral("Window/Geometry")).toByteArray());
    Splitter1->restoreState(s->value(QStringLiteral("Window/Splitter1")).toByteArray());
    Splitter2->restoreState(s->value(QStringLiteral("Window/Splitter2")).toByteArray());
    Splitter3->restoreState(s->value(QStringLiteral("Window/Splitter3")).toByteArray());
    folderListView->header()->restoreState(
        s->value(QStringLiteral("Window/FolderColumns")).toByteArray());
    readyListView->header()->restoreState(
        s->value(QStringLiteral("Window/QueueColumns")).toByteArray());

    Edit2->setText(s->value(QStringLiteral("Scheme/Prefix"), Edit2->text()).toString());
    Restore(*s, QStringLiteral("Scheme/AddDate"), CheckBox1);
    Restore(*s, QStringLiteral("Scheme/AddDash"), CheckBox2);
    Restore(*s, QStringLiteral("Scheme/AddUnderscore"), CheckBox4);
    // The two separators exclude each other, whatever the file says.
    if (CheckBox2->isChecked())
        CheckBox4->setChecked(false);
    Restore(*s, QStringLiteral("Scheme/Start"), SpinEdit1);
    Restore(*s, QStringLiteral("Scheme/Increment"), SpinEdit2);
    Restore(*s, QStringLiteral("Scheme/Digits"), SpinEdit3);

    if (s->value(QStringLiteral("Run/CopyMode")).toBool()) {
        RadioButton3->setChecked(true);
        RadioButton3Click();
    }
    Edit3->setText(s->value(QStringLiteral("Run/OutputFolder"), Edit3->text()).toString());
    // Selected, not listed: listing is still off while the window starts.
    const QString folder = s->value(QStringLiteral("Folders/Last")).toString();
    if (!folder.isEmpty())
        SelectFolder(folder);
}

void TForm1::SaveSettings()
{
    const auto s = Store();
    s->setValue(QStringLiteral("Window/Geometry"), saveGeometry());
    s->setValue(QStringLiteral("Window/Splitter1"), Splitter1->saveState());
    s->setValue(QStringLiteral("Window/Splitter2"), Splitter2->saveState());
    s->setValue(QStringLiteral("Window/Splitter3"), Splitter3->saveState());
    s->setValue(QStringLiteral("Window/FolderColumns"), folderListView->header()->saveState());
    s->setValue(QStringLiteral("Window/QueueColumns"), readyListView->header()->saveState());
    s->setValue(QStringLiteral("Scheme/Prefix"), Edit2->text());
    s->setValue(QStringLiteral("Scheme/AddDate"), CheckBox1->isChecked());
    s->setValue(QStringLiteral("Scheme/AddDash"), CheckBox2->isChecked());
    s->setValue(QStringLiteral("Scheme/AddUnderscore"), CheckBox4->isChecked());
    s->setValue(QStringLiteral("Scheme/Start"), SpinEdit1->Value());
    s->setValue(QStringLiteral("Scheme/Increment"), SpinEdit2->Value());
    s->setValue(QStringLiteral("Scheme/Digits"), SpinEdit3->Value());
    s->setValue(QStringLiteral("Run/CopyMode"), RadioButton3->isChecked());
    s->setValue(QStringLiteral("Run/OutputFolder"), Edit3->text());
    s->setValue(QStringLiteral("Folders/Last"), SelectedFolderPath());
}

void TForm1::CloseWhenAskedByEnvironment()
{
    // For the test of the settings only: started with QUENTORA_SAVE_AND_QUIT set, the program
    // saves its settings and ends as soon as its event loop runs, asking nothing.
    if (!qEnvironmentVariableIsSet("QUENTORA_SAVE_AND_QUIT"))
        return;
    QTimer::singleShot(0, this, [this] {
        SaveSettings();
        // Not quit(): that closes the window first, which asks the exit question.
        QCoreApplication::exit(0);
    });
}
