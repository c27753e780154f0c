/*
 * Rebuilds the three example names from the window's present settings; the slots below call it, so
 * a changed naming option shows at once.
 */
#include "MainWindow.h"
#include "SchemeOf.h"

#include <QCheckBox>
#include <QLabel>

void MainWindow::UpdateExamples()
{
    const NamingScheme scheme = SchemeOf(*this);
    QLabel* const labels[] = {firstExampleLabel, secondExampleLabel, thirdExampleLabel};
    for (int n = 1; n <= 3; ++n)
        labels[n - 1]->setText(ExampleStem(scheme, n) + state.ExampleExt);
}

void MainWindow::prefixChanged()
{
    UpdateExamples();
}

void MainWindow::addDateToggled()
{
    UpdateExamples();
}

void MainWindow::dashSeparatorToggled()
{
    // Should clearing the other box run its slot, that slot finds its box unchecked and leaves
    // this one alone, so the two cannot undo each other. Both may be off.
    if (dashSeparatorCheck->isChecked())
        underscoreSeparatorCheck->setChecked(false);
    UpdateExamples();
}

void MainWindow::underscoreSeparatorToggled()
{
    if (underscoreSeparatorCheck->isChecked())
        dashSeparatorCheck->setChecked(false);
    UpdateExamples();
}

void MainWindow::startChanged()
{
    UpdateExamples();
}

void MainWindow::incrementChanged()
{
    UpdateExamples();
}

void MainWindow::digitsChanged()
{
    UpdateExamples();
}

void MainWindow::namePartToggled()
{
    UpdateExamples();
}

void MainWindow::countChosen()
{
    UpdateExamples();
}

void MainWindow::clockOffsetChanged()
{
    UpdateExamples();
}
