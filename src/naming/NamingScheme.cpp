#include "NamingScheme.h"

#include "Unit1.h"
#include "app/SpinEdit.h"

#include <QCheckBox>
#include <QDir>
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

QString NameStem(const NamingScheme& scheme, const QString& date, qint32 n)
{
    return PrefixPart(scheme.Prefix, scheme.Sep.Text, scheme.Sep.Flag) +
           DatePart(date, scheme.Sep.Text, scheme.AddDate, scheme.Sep.Flag) +
           CounterPart(scheme.Start, scheme.Increment, scheme.Digits, n);
}

QString NormaliseOutputFolder(const QString& text)
{
    const QString trimmed = TrimText(text);
    if (trimmed.isEmpty() || trimmed.endsWith(QDir::separator()))
        return trimmed;
    return trimmed + QDir::separator();
}
