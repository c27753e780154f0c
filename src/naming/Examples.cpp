/*
 * Keeps three labels showing sample names made from the controls as they stand. Each handler ends
 * in UpdateExamples, which reads the controls afresh, so nothing is kept between calls; the two
 * separator boxes also untick each other.
 */
#include "NameComposer.h"
#include "Unit1.h"
#include "app/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString ExampleDate = QStringLiteral("20090628");
}

void TForm1::UpdateExamples()
{
    const Separator sep = SchemeSeparator(CheckBox2->isChecked(), CheckBox4->isChecked());
    QLabel* const labels[] = {Label5, Label6, Label7};
    for (int n = 1; n <= 3; ++n) {
        // With start 5, increment 2 and digits 3, the labels count 005, 007, 009.
        labels[n - 1]->setText(
            PrefixPart(Edit2->text(), sep.Text, sep.Flag) +
            DatePart(ExampleDate, sep.Text, CheckBox1->isChecked(), sep.Flag) +
            CounterPart(SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), n) +
            G.ExampleExt);
    }
}

void TForm1::Edit2Change()
{
    UpdateExamples();
}

void TForm1::CheckBox1Click()
{
    UpdateExamples();
}

void TForm1::CheckBox2Click()
{
    if (CheckBox2->isChecked())
        CheckBox4->setChecked(false);
    UpdateExamples();
}

void TForm1::CheckBox4Click()
{
    // SchemeSeparator prefers CheckBox2, so with both boxes ticked the examples would still show
    // the dash.
    if (CheckBox4->isChecked())
        CheckBox2->setChecked(false);
    UpdateExamples();
}

void TForm1::SpinEdit1Change()
{
    UpdateExamples();
}

void TForm1::SpinEdit2Change()
{
    UpdateExamples();
}

void TForm1::SpinEdit3Change()
{
    UpdateExamples();
}
