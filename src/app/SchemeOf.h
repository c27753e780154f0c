#pragma once

#include "naming/NamingScheme.h"

class MainWindow;

// The naming scheme as the controls of "Rename Option" hold it now; a clock offset that
// cannot be read counts as none (ClockOffsetRefused tells).
[[nodiscard]] NamingScheme SchemeOf(const MainWindow& form);

// Sets the naming controls of "Rename Option" to `scheme`.
void ShowScheme(MainWindow& form, const NamingScheme& scheme);

// When the prefix can make no file name, says so in a box and answers true: then nothing may
// be worked out or touched.
[[nodiscard]] bool PrefixRefused(MainWindow& form);

// When the clock offset cannot be read, says so in a box naming the form it takes and answers
// true: then nothing may be worked out or touched.
[[nodiscard]] bool ClockOffsetRefused(MainWindow& form);
