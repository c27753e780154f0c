#pragma once

class TForm1;

// Selects and expands the home folder in the tree, then connects the tree's selection to
// OrtusShellTreeView1Change. Called while the window is built, so listing is still off.
void StartFolderTree(TForm1& form);
