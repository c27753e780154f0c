#pragma once

#include "naming/NamingScheme.h"

class MainWindow;

// The naming scheme as the controls of "Rename Option" hold it now.
[[nodiscard]] NamingScheme SchemeOf(const MainWindow& form);

// When the prefix can make no file name, says so in a box and answers true: then nothing may
// be worked out or touched.
[[nodiscard]] bool PrefixRefused(MainWindow& form);
