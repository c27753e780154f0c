/*
 * These handlers have empty bodies, so calling them changes nothing.
 */
#include "Unit1.h"

void TForm1::RadioButton2Click()
{
}

void TForm1::RadioButton3Click()
{
}

void TForm1::Button2Click()
{
}

void TForm1::Edit3Change()
{
}

void TForm1::Button1Click()
{
}
