#include "Unit1.h"

bool TForm1::IsQueued(const QString&) const
{
    return false;
}

void TForm1::ToolButton1Click()
{
}

void TForm1::ToolButton3Click()
{
}

void TForm1::ToolButton7Click()
{
}

void TForm1::ToolButton8Click()
{
}
