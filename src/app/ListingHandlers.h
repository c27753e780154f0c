#pragma once

class MainWindow;

// Selects and expands the home folder in the tree, then connects the tree's selection to
// listChosenFolder. Called while the window is built, so listing is still off.
void StartFolderTree(MainWindow& form);
