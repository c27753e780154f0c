#include "SchemeOf.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QLabel>

namespace {
const QString ExampleDate = QStringLiteral("20090628");
}

void TForm1::UpdateExamples()
{
    const NamingScheme scheme = SchemeOf(*this);
    QLabel* const labels[] = {Label5, Label6, Label7};
    for (int n = 1; n <= 3; ++n)
        labels[n - 1]->setText(NameStem(scheme, ExampleDate, n) + G.ExampleExt);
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
