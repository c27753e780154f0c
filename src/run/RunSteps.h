#pragma once

#include <QStringList>

class TForm1;

// The steps of the rename run that follow the build of the output list, with every queue
// row's flag set. Each logs its refusals and failures and goes on with the next row.

// Clears the flag of a row and logs its refusal.
void RefuseRow(TForm1& form, int row, const QStringList& outputLines);

// Refuses the rows whose picture date could not be read: their new names are not theirs.
void RefuseUndatedRows(TForm1& form, const QStringList& outputLines);

// Renames every flagged row in its own folder, then relists and brings the renamed rows up to
// date. Throws QuentoraError, after bringing the rows done so far up to date, when a row's
// folder is gone.
void RenameInPlace(TForm1& form, const QStringList& outputLines);

// Refuses the copies that would replace a listed or queued file or share their target with
// another row, copies the rest into the output folder without ever replacing a file, and
// relists when the list shows that folder.
void CopyToOutputFolder(TForm1& form, const QStringList& outputLines);
