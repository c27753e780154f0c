#include "SchemeOf.h"

#include "SpinEdit.h"
#include "Unit1.h"
#include "dialogs/Dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

NamingScheme SchemeOf(const TForm1& form)
{
    return {form.Edit2->text(),
            SchemeSeparator(form.CheckBox2->isChecked(), form.CheckBox4->isChecked()),
            form.CheckBox1->isChecked(),
            form.SpinEdit1->Value(),
            form.SpinEdit2->Value(),
            form.SpinEdit3->Value()};
}

bool PrefixRefused(TForm1& form)
{
    const QString problem = PrefixProblem(form.Edit2->text());
    if (problem.isEmpty())
        return false;
    platform::Dialogs::message(&form, platform::Dialogs::Icon::Warning, QStringLiteral("Quentora"),
                               problem);
    return true;
}
