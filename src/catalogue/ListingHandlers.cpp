#include "Unit1.h"

void TForm1::ListFolder(const QString&)
{
}

QString TForm1::SelectedFolderPath() const
{
    return {};
}

bool TForm1::SelectFolder(const QString&)
{
    return false;
}

void TForm1::OrtusShellTreeView1Change()
{
    ListFolder(SelectedFolderPath());
}

void TForm1::Button3Click()
{
    OrtusShellTreeView1Change();
}
