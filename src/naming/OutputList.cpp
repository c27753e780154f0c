#include "Unit1.h"

void TForm1::BuildOutputList()
{
}

void TForm1::previewButtonClick()
{
}
