/*
 * Carries a naming scheme between the window's controls and a NamingScheme value, and refuses a
 * prefix or clock text that cannot be used. SchemeOf and ShowScheme mirror each other, so a field
 * added to one needs its counterpart in the other. SchemeOf has no way to report an unreadable
 * clock text, so callers that must not go on with one ask ClockOffsetRefused first.
 */
#include "SchemeOf.h"

#include "MainWindow.h"
#include "SpinEdit.h"
#include "dialogs/Dialogs.h"
#include "run/TranslatedLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

NamingScheme SchemeOf(const MainWindow& form)
{
    // Filled by position: the last three are all int, so swapping them would still compile.
    NamingScheme scheme{form.prefixEdit->text(),
                        SchemeSeparator(form.dashSeparatorCheck->isChecked(),
                                        form.underscoreSeparatorCheck->isChecked()),
                        form.addDateCheck->isChecked(),
                        form.startSpin->Value(),
                        form.incrementSpin->Value(),
                        form.digitsSpin->Value()};
    scheme.AddTime = form.timeCheckBox->isChecked();
    scheme.AddCamera = form.cameraCheckBox->isChecked();
    scheme.KeepName = form.keepNameCheckBox->isChecked();
    // The item order in the box must match the values of CountMode; ShowScheme casts the other
    // way.
    scheme.Count = CountMode(form.countComboBox->currentIndex());
    scheme.ClockOffset = ParseClockOffset(form.clockEdit->text()).value_or(0);
    return scheme;
}

void ShowScheme(MainWindow& form, const NamingScheme& scheme)
{
    form.prefixEdit->setText(scheme.Prefix);
    form.addDateCheck->setChecked(scheme.AddDate);
    // With Flag unset both boxes end up clear, whatever Text holds; with Flag set and "_", only
    // the underscore box is checked.
    form.dashSeparatorCheck->setChecked(scheme.Sep.Flag && scheme.Sep.Text == u"-");
    form.underscoreSeparatorCheck->setChecked(scheme.Sep.Flag && scheme.Sep.Text == u"_");
    form.startSpin->setValue(scheme.Start);
    form.incrementSpin->setValue(scheme.Increment);
    form.digitsSpin->setValue(scheme.Digits);
    form.timeCheckBox->setChecked(scheme.AddTime);
    form.cameraCheckBox->setChecked(scheme.AddCamera);
    form.keepNameCheckBox->setChecked(scheme.KeepName);
    form.countComboBox->setCurrentIndex(int(scheme.Count));
    form.clockEdit->setText(ClockOffsetText(scheme.ClockOffset));
    form.UpdateExamples();
}

bool PrefixRefused(MainWindow& form)
{
    const QString problem = PrefixProblem(form.prefixEdit->text());
    if (problem.isEmpty())
        return false;
    platform::Dialogs::message(&form, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
                               TranslatedLine(problem));
    return true;
}

bool ClockOffsetRefused(MainWindow& form)
{
    const QString text = form.clockEdit->text();
    // Tests whether there is a value, not what it is: an offset of 0 passes.
    if (ParseClockOffset(text))
        return false;
    platform::Dialogs::message(
        &form, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
        QCoreApplication::translate("MainWindow", "The camera clock offset must be %1, not %2.")
            .arg(QString::fromUtf16(ClockOffsetForm), text));
    return true;
}
