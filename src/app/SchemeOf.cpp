#include "SchemeOf.h"

#include "MainWindow.h"
#include "SpinEdit.h"
#include "dialogs/Dialogs.h"
#include "run/TranslatedLine.h"

#include <QCheckBox>
#include <QLineEdit>

NamingScheme SchemeOf(const MainWindow& form)
{
    return {form.prefixEdit->text(),
            SchemeSeparator(form.dashSeparatorCheck->isChecked(),
                            form.underscoreSeparatorCheck->isChecked()),
            form.addDateCheck->isChecked(),
            form.startSpin->Value(),
            form.incrementSpin->Value(),
            form.digitsSpin->Value()};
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
