#pragma once

#include "catalogue/TreeListing.h"

class MainWindow;

// Selects and expands the home folder in the tree, then connects the tree's selection to
// listChosenFolder. Called while the window is built, so listing is still off.
void StartFolderTree(MainWindow& form);

// How the window's boxes ask files to be gathered: pairs together, subfolders, never the
// output folder.
[[nodiscard]] ListingOptions ListingChoices(const MainWindow& form);
