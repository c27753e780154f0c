#pragma once

#include "naming/NamingScheme.h"

class TForm1;

// The naming scheme as the controls of "Rename Option" hold it now.
[[nodiscard]] NamingScheme SchemeOf(const TForm1& form);
