#include "Unit1.h"

void TForm1::Content1Click()
{
}

void TForm1::About1Click()
{
}
