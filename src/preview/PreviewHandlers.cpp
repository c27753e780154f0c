#include "Unit1.h"

void TForm1::folderListViewClick()
{
}

void TForm1::readyListViewClick()
{
}

void TForm1::ToolButton9Click()
{
}

void TForm1::ToolButton11Click()
{
}
