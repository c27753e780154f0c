<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quentora Help</source>
        <translation>Quentora-Hilfe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quentora                  start the desktop program
       quentora --version        print the version
       quentora --help           print this text
       quentora rename [options] PATH...
       quentora undo [-n] [--run ID] [--json]
                                 undo the last run that has files left to undo, the
                                 window&apos;s or this one&apos;s; again, the run before it
                                 (-n: only say what it would do; --run: that run)
       quentora undo --list      list the kept runs, the newest first

rename queues each PATH in turn: a file, whatever its name, or a folder whose pictures
(*.j*g, or with --all-kinds every photo and video, regular files not hidden, in the
folder list&apos;s order). A file given twice is queued once. Each file is renamed in its
own folder, or copied into a folder with --copy-to; no file is ever replaced.

  -p, --prefix TEXT       the prefix of every new name
  -d, --date              add the date the picture was taken, else the file&apos;s last
                          write, and name each file so dated on stderr
  -t, --time              add the time the picture was taken, HHMMSS, after the date
  -s, --separator - | _   put this character after the prefix, the date and the time,
                          and before the camera and the old name
      --start N           the first number, 1 to 1000 (default 1)
      --step N            the increment, 1 to 1000 (default 1)
      --digits N          the least number of digits, 1 to 5 (default 1)
      --count run|day|folder
                          number the files through the run (default), or each day
                          or each folder from the first number anew
      --camera            add the camera&apos;s model after the number
      --keep-name         add the old name, without its extension, last
      --clock-offset +H:MM|-H:MM
                          add this to every capture time (not to file times) before
                          the date, the time and --by-date use it
      --by-date           take the files in the order they were taken
      --scheme NAME       start from the scheme saved as NAME in the window; the
                          naming options given change it
  -o, --copy-to FOLDER    copy into FOLDER instead of renaming in place
  -n, --dry-run           plan and check only; touch nothing
      --json              write stdout as JSON lines, one object per file, then the
                          counts (see below)
  -a, --all-kinds         take from folders every photo and video: JPEG, TIFF, RAW
                          (dng nef nrw arw srf sr2 cr2 cr3 orf pef rw2 srw raf erf
                          3fr iiq mos), HEIC/HEIF/AVIF, PNG, WebP, MOV/MP4/M4V/3GP
      --companions        keep pairs and sidecars together: files whose names differ
                          only in the extension, and sidecars named after one of them
                          (IMG_1.CR2.xmp), take one new name, each its own extension
  -r, --recursive         take from folders also the files of every folder below,
                          not hidden ones nor those reached through a link

stdout: one line per file renamed or copied (or that would be), its path, a tab and
its new path. In names, \\ stands for a backslash, \t a tab, \n a line feed, \r a
carriage return, \uHHHH any other control character or a line or paragraph
separator, and \xHH a byte that is no UTF-8 (HHHH and HH in hexadecimal).
stderr: the error log&apos;s lines, written the same way, and with --date or --time
&quot;File date used: &quot; and the path of each file that gave no capture date.
--json: one object per file the run dealt with, {&quot;from&quot;, &quot;to&quot;, &quot;date_source&quot;:
&quot;capture&quot;, &quot;file&quot; or null, &quot;status&quot;: &quot;renamed&quot;, &quot;copied&quot;, &quot;planned&quot; (dry run),
&quot;refused&quot; or &quot;failed&quot;, &quot;reason&quot;: its error log line or null}, then {&quot;counts&quot;: {...}}.
A path that is not valid UTF-8 also comes as &quot;from_raw&quot;/&quot;to_raw&quot;, its bytes in base64.
undo --json: one object per file, {&quot;path&quot;, &quot;original&quot;, &quot;status&quot;: &quot;undone&quot;,
&quot;planned&quot; (dry run), &quot;already_undone&quot; or &quot;skipped&quot;, &quot;reason&quot;}, then the counts.

Example: with -p Trip -s _ -d -t --camera --keep-name, IMG_0001.JPG, taken with a
Canon EOS R5 at 10:15:00 on 28 June 2009, becomes
Trip_20090628_101500_1_Canon EOS R5_IMG_0001.JPG.

undo --list: one line per kept run (the last 50), the newest first: its id, when it
started, rename or copy, the files it renamed or copied, those still to undo, and its
folder, separated by tabs.

Exit status: 0 every file done, 1 some file refused, failed or skipped (a file given
twice or a folder that cannot be read included), no picture found at all, or stdout
closed before the end (the run goes on), 2 bad usage, 130 stopped by Ctrl+C (after the
file in hand; the run can be undone).</source>
        <translation>Aufruf: quentora                 das Programm mit Fenster starten
        quentora --version       die Version ausgeben
        quentora --help          diesen Text ausgeben
        quentora rename [Optionen] PATH...
        quentora undo [-n] [--run ID] [--json]
                                 den letzten Durchgang rückgängig machen, der noch
                                 Dateien zurückzubenennen hat, ob aus dem Fenster oder
                                 von hier; ein weiteres Mal den Durchgang davor
                                 (-n: nur sagen, was geschähe; --run: diesen Durchgang)
        quentora undo --list     die aufbewahrten Durchgänge auflisten, die neuesten
                                 zuerst

rename nimmt jeden PATH der Reihe nach in die Liste auf: eine Datei, wie auch immer sie
heißt, oder einen Ordner mit seinen Bildern (*.j*g, mit --all-kinds alle Fotos und
Videos; gewöhnliche, nicht versteckte Dateien, in der Reihenfolge der Ordnerliste).
Eine doppelt angegebene Datei wird einmal aufgenommen. Jede Datei wird in ihrem Ordner
umbenannt oder mit --copy-to in einen Ordner kopiert; nie wird eine Datei ersetzt.

  -p, --prefix TEXT       das Präfix jedes neuen Namens
  -d, --date              das Aufnahmedatum anfügen, sonst das Datum der letzten
                          Änderung der Datei, und jede so datierte Datei auf stderr
                          nennen
  -t, --time              die Aufnahmezeit anfügen, HHMMSS, nach dem Datum
  -s, --separator - | _   dieses Zeichen nach dem Präfix, dem Datum und der Uhrzeit
                          sowie vor der Kamera und dem alten Namen einfügen
      --start N           die erste Nummer, 1 bis 1000 (Vorgabe 1)
      --step N            die Schrittweite, 1 bis 1000 (Vorgabe 1)
      --digits N          die Mindestzahl der Stellen, 1 bis 5 (Vorgabe 1)
      --count run|day|folder
                          die Dateien über den ganzen Durchgang nummerieren
                          (Vorgabe) oder für jeden Tag bzw. jeden Ordner neu ab
                          der ersten Nummer
      --camera            das Kameramodell nach der Nummer anfügen
      --keep-name         den alten Namen ohne Endung zuletzt anfügen
      --clock-offset +H:MM|-H:MM
                          dies zu jeder Aufnahmezeit addieren (nicht zu Dateizeiten),
                          bevor Datum, Uhrzeit und --by-date sie verwenden
      --by-date           die Dateien in der Reihenfolge ihrer Aufnahme nehmen
      --scheme NAME       vom im Fenster als NAME gespeicherten Schema ausgehen;
                          die angegebenen Benennungsoptionen ändern es
  -o, --copy-to FOLDER    in FOLDER kopieren statt an Ort und Stelle umzubenennen
  -n, --dry-run           nur planen und prüfen; nichts anrühren
      --json              stdout als JSON-Zeilen schreiben, ein Objekt je Datei,
                          dann die Zählung (siehe unten)
  -a, --all-kinds         aus Ordnern alle Fotos und Videos nehmen: JPEG, TIFF, RAW
                          (dng nef nrw arw srf sr2 cr2 cr3 orf pef rw2 srw raf erf
                          3fr iiq mos), HEIC/HEIF/AVIF, PNG, WebP, MOV/MP4/M4V/3GP
      --companions        Paare und Begleitdateien zusammenhalten: Dateien, deren
                          Namen sich nur in der Endung unterscheiden, und nach einer
                          von ihnen benannte Begleitdateien (IMG_1.CR2.xmp) erhalten
                          einen gemeinsamen neuen Namen, jede mit ihrer Endung
  -r, --recursive         aus Ordnern auch die Dateien aller Unterordner nehmen,
                          weder versteckte noch über einen Link erreichte

stdout: eine Zeile je umbenannter oder kopierter Datei (oder je Datei, die es würde):
ihr Pfad, ein Tabulator und ihr neuer Pfad. In Namen steht \\ für einen Backslash,
\t für einen Tabulator, \n für einen Zeilenvorschub, \r für einen Wagenrücklauf,
\uHHHH für jedes andere Steuerzeichen oder einen Zeilen- oder Absatztrenner und \xHH
für ein Byte, das kein UTF-8 ist (HHHH und HH hexadezimal). stdout bleibt in jeder
Sprache englisch, damit Skripte es lesen können.
stderr: die Zeilen des Fehlerprotokolls, ebenso geschrieben, und mit --date oder
--time &quot;Dateidatum verwendet: &quot; und der Pfad jeder Datei ohne Aufnahmedatum.
--json: ein Objekt je behandelter Datei, {&quot;from&quot;, &quot;to&quot;, &quot;date_source&quot;:
&quot;capture&quot;, &quot;file&quot; oder null, &quot;status&quot;: &quot;renamed&quot;, &quot;copied&quot;, &quot;planned&quot; (Probelauf),
&quot;refused&quot; oder &quot;failed&quot;, &quot;reason&quot;: ihre Zeile im Fehlerprotokoll, auf Englisch, oder
null}, dann {&quot;counts&quot;: {...}}.
Ein Pfad, der kein gültiges UTF-8 ist, kommt zusätzlich als &quot;from_raw&quot;/&quot;to_raw&quot;, seine
Bytes in Base64.
undo --json: ein Objekt je Datei, {&quot;path&quot;, &quot;original&quot;, &quot;status&quot;: &quot;undone&quot;,
&quot;planned&quot; (Probelauf), &quot;already_undone&quot; oder &quot;skipped&quot;, &quot;reason&quot;}, dann die Zählung.

Beispiel: mit -p Trip -s _ -d -t --camera --keep-name wird IMG_0001.JPG, aufgenommen
mit einer Canon EOS R5 am 28. Juni 2009 um 10:15:00, zu
Trip_20090628_101500_1_Canon EOS R5_IMG_0001.JPG.

undo --list: eine Zeile je aufbewahrtem Durchgang (die letzten 50), die neuesten zuerst:
seine Kennung, sein Beginn, rename oder copy, die umbenannten oder kopierten Dateien,
die noch rückgängig zu machenden und sein Ordner, durch Tabulatoren getrennt.

Rückgabewert: 0 alle Dateien erledigt, 1 eine Datei abgelehnt, fehlgeschlagen oder
übersprungen (auch eine doppelt angegebene Datei oder ein nicht lesbarer Ordner), gar
kein Bild gefunden oder stdout vor dem Ende geschlossen (der Durchgang läuft weiter),
2 falscher Aufruf, 130 mit Strg+C angehalten (nach der Datei in Arbeit; der Durchgang
lässt sich rückgängig machen).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quentora Help</source>
        <translation>Quentora-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
</context>
<context>
    <name>ListRowModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Rename failed:same input output file name! %1</source>
        <translation>Umbenennung fehlgeschlagen: alter und neuer Dateiname sind gleich! %1</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2Path: %3 (%4)</source>
        <translation>Umbenennung fehlgeschlagen: %1 in %2, Ordner: %3 (%4)</translation>
    </message>
    <message>
        <source>Rename failed:%1 existed </source>
        <translation>Umbenennung fehlgeschlagen: %1 gibt es schon</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2 (%3)</source>
        <translation>Umbenennung fehlgeschlagen: %1 in %2 (%3)</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2</source>
        <translation>Umbenennung fehlgeschlagen: %1 in %2</translation>
    </message>
    <message>
        <source>Rename refused:%1 To %2 (%3)</source>
        <translation>Umbenennung abgelehnt: %1 in %2 (%3)</translation>
    </message>
    <message>
        <source>Rename refused:%1 To %2</source>
        <translation>Umbenennung abgelehnt: %1 in %2</translation>
    </message>
    <message>
        <source>Cannot put back:%1 To %2 (%3)</source>
        <translation>Zurückbenennen nicht möglich: %1 in %2 (%3)</translation>
    </message>
    <message>
        <source>Put back:%1</source>
        <translation>Zurückbenannt: %1</translation>
    </message>
    <message>
        <source>Copy removed:%1</source>
        <translation>Kopie entfernt: %1</translation>
    </message>
    <message>
        <source>Cannot remove the copy:%1 (%2)</source>
        <translation>Kopie kann nicht entfernt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 files done.</source>
        <translation>Abgebrochen: %1 von %2 Dateien erledigt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Duplicat file name:%1</source>
        <translation>Doppelter Dateiname: %1</translation>
    </message>
    <message>
        <source>Cannot read date:%1</source>
        <translation>Datum nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Cannot read folder:%1 (%2)</source>
        <translation>Ordner nicht lesbar: %1 (%2)</translation>
    </message>
    <message>
        <source>Undo skipped: %1 (%2)</source>
        <translation>Nicht rückgängig gemacht: %1 (%2)</translation>
    </message>
    <message>
        <source>Removed %1 temporary files left by the interrupted run.</source>
        <translation>%1 temporäre Dateien des unterbrochenen Durchgangs entfernt.</translation>
    </message>
    <message>
        <source>Undone: %1 of %2 files.</source>
        <translation>Rückgängig gemacht: %1 von %2 Dateien.</translation>
    </message>
    <message>
        <source>Passed over the run of %1: %2 files could not be undone.</source>
        <translation>Durchgang vom %1 übersprungen: %2 Dateien ließen sich nicht zurückbenennen.</translation>
    </message>
    <message>
        <source>Not an undo journal: %1 (%2)</source>
        <translation>Kein Rückgängig-Protokoll: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot read the undo journal: %1 (%2)</source>
        <translation>Rückgängig-Protokoll nicht lesbar: %1 (%2)</translation>
    </message>
    <message>
        <source>The undo journal of this run is damaged: %1</source>
        <translation>Das Rückgängig-Protokoll dieses Durchgangs ist beschädigt: %1</translation>
    </message>
    <message>
        <source>Cannot write the undo journal: %1</source>
        <translation>Das Rückgängig-Protokoll lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Cannot undo: %1</source>
        <translation>Rückgängig machen nicht möglich: %1</translation>
    </message>
    <message>
        <source>the run %1 cannot be read</source>
        <translation>der Durchgang %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>nothing of the run %1 is left to undo</source>
        <translation>vom Durchgang %1 ist nichts mehr rückgängig zu machen</translation>
    </message>
    <message>
        <source>there is no run %1</source>
        <translation>es gibt keinen Durchgang %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>File date used: %1</source>
        <translation>Dateidatum verwendet: %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Keine Bilder in %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 ist weder Datei noch Ordner</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>quentora: %1; see quentora --help</source>
        <translation>quentora: %1; siehe quentora --help</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>--separator must be - or _, not %1</source>
        <translation>--separator muss - oder _ sein, nicht %1</translation>
    </message>
    <message>
        <source>--count must be run, day or folder, not %1</source>
        <translation>--count muss run, day oder folder sein, nicht %1</translation>
    </message>
    <message>
        <source>--clock-offset must be %1, not %2</source>
        <translation>--clock-offset muss die Form %1 haben, nicht %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>no scheme named %1 is saved</source>
        <translation>kein Schema namens %1 gespeichert</translation>
    </message>
    <message>
        <source>Cannot write to stdout: %1; the lines written after that are lost.</source>
        <translation>Schreiben auf stdout nicht möglich: %1; die danach geschriebenen Zeilen sind verloren.</translation>
    </message>
    <message>
        <source>%1; the lines written after that are lost.</source>
        <translation>%1; die danach geschriebenen Zeilen sind verloren.</translation>
    </message>
    <message>
        <source>its old name is taken</source>
        <translation>der alte Name ist vergeben</translation>
    </message>
    <message>
        <source>changed or moved since the run</source>
        <translation>seit dem Durchgang geändert oder verschoben</translation>
    </message>
    <message>
        <source>its original is gone or changed</source>
        <translation>das Original fehlt oder wurde geändert</translation>
    </message>
    <message>
        <source>it differs from its original</source>
        <translation>weicht vom Original ab</translation>
    </message>
    <message>
        <source>another Quentora is using it</source>
        <translation>ein anderes Quentora verwendet es</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>larger than its run could make</source>
        <translation>größer, als sein Durchgang es schreiben konnte</translation>
    </message>
    <message>
        <source>there is no run to undo</source>
        <translation>es gibt keinen Durchgang, der rückgängig zu machen wäre</translation>
    </message>
    <message>
        <source>its start</source>
        <translation>der Anfang fehlt</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>das Ende fehlt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>stdout was closed</source>
        <translation>stdout wurde geschlossen</translation>
    </message>
    <message>
        <source>no PATH given</source>
        <translation>kein PATH angegeben</translation>
    </message>
    <message>
        <source>a PATH is empty</source>
        <translation>ein PATH ist leer</translation>
    </message>
    <message>
        <source>--scheme needs a name</source>
        <translation>--scheme braucht einen Namen</translation>
    </message>
    <message>
        <source>--copy-to needs a folder</source>
        <translation>--copy-to braucht einen Ordner</translation>
    </message>
    <message>
        <source>--list takes no other option</source>
        <translation>--list verträgt keine weitere Option</translation>
    </message>
    <message>
        <source>The prefix cannot contain &quot;/&quot;.</source>
        <translation>Das Präfix darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>Listing cancelled: the list shows the files found so far.</source>
        <translation>Auflisten abgebrochen: die Liste zeigt die bis dahin gefundenen Dateien.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error Log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A rename is in progress. Cancel it and exit?</source>
        <translation>Eine Umbenennung läuft. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>Letzte Umbenennung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quentora</translation>
    </message>
    <message>
        <source>Directory &amp;&amp; Files</source>
        <translation>Ordner &amp;&amp; Dateien</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>All photos and videos</source>
        <translation>Alle Fotos und Videos</translation>
    </message>
    <message>
        <source>Add the selected images to &apos;Files to name&apos; list</source>
        <translation>Die ausgewählten Bilder zur Liste „Dateien zum Umbenennen“ hinzufügen</translation>
    </message>
    <message>
        <source>Add all images to &apos;Files to name&apos; list</source>
        <translation>Alle Bilder zur Liste „Dateien zum Umbenennen“ hinzufügen</translation>
    </message>
    <message>
        <source>Files to rename</source>
        <translation>Dateien zum Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected images from &apos;Files to name&apos; list</source>
        <translation>Die ausgewählten Bilder aus der Liste „Dateien zum Umbenennen“ entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear &apos;Files to name&apos; list</source>
        <translation>Liste „Dateien zum Umbenennen“ leeren</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>Order the queue by the date each picture was taken</source>
        <translation>Die Liste nach dem Aufnahmedatum der Bilder ordnen</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Preview Output</source>
        <translation>Namensvorschau</translation>
    </message>
    <message>
        <source>Rename Option</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Add the file date</source>
        <translation>Dateidatum hinzufügen</translation>
    </message>
    <message>
        <source>Add char &apos;-&apos;</source>
        <translation>Zeichen „-“ einfügen</translation>
    </message>
    <message>
        <source>Add char &apos;_&apos;</source>
        <translation>Zeichen „_“ einfügen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Increament</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Mni Digital</source>
        <translation>Min. Stellen</translation>
    </message>
    <message>
        <source>Renamed Example</source>
        <translation>Beispielnamen</translation>
    </message>
    <message>
        <source>Rename original files</source>
        <translation>Originaldateien umbenennen</translation>
    </message>
    <message>
        <source>Rename &amp;&amp; copy files to new directory</source>
        <translation>Umbenennen &amp;&amp; in neuen Ordner kopieren</translation>
    </message>
    <message>
        <source>Lauch the output directory</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>reset to original size</source>
        <translation>Auf Originalgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Auto fit to display window</source>
        <translation>Automatisch ins Anzeigefenster einpassen</translation>
    </message>
    <message>
        <source> Clear </source>
        <translation> Leeren </translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Clear log before rename</source>
        <translation>Protokoll vor dem Umbenennen leeren</translation>
    </message>
    <message>
        <source>&amp;Rename&amp;&amp;Copy</source>
        <translation>&amp;Umbenennen&amp;&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>The desktop cannot open the folder %1.</source>
        <translation>Die Arbeitsumgebung kann den Ordner %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>The output directory %1 does not exist!</source>
        <translation>Der Zielordner %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Cannot write the undo journal: %1</source>
        <translation>Das Rückgängig-Protokoll lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Cannot undo: %1</source>
        <translation>Rückgängig machen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to exit ?</source>
        <translation>Möchten Sie Quentora beenden?</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Naming, preview and log</source>
        <translation>Benennung, Vorschau und Protokoll</translation>
    </message>
    <message>
        <source>The folders of this computer; the pictures of the one selected are listed below.</source>
        <translation>Die Ordner dieses Computers; die Bilder des ausgewählten Ordners stehen darunter.</translation>
    </message>
    <message>
        <source>Pictures in the folder</source>
        <translation>Bilder im Ordner</translation>
    </message>
    <message>
        <source>The pictures of the selected folder, with their folder, type, size and date. Ctrl+Right adds the selected ones to the files to rename, Ctrl+Shift+Right all.</source>
        <translation>Die Bilder des ausgewählten Ordners mit Ordner, Typ, Größe und Datum. Strg+Rechts nimmt die ausgewählten in die Dateien zum Umbenennen auf, Strg+Umschalt+Rechts alle.</translation>
    </message>
    <message>
        <source>The files to rename, in the order they take their numbers.</source>
        <translation>Die Dateien zum Umbenennen, in der Reihenfolge ihrer Nummern.</translation>
    </message>
    <message>
        <source>The new name of each file to rename, in the same order; a name dated by the file rather than by the camera shows greyed.</source>
        <translation>Der neue Name jeder Datei zum Umbenennen, in derselben Reihenfolge; ein Name mit dem Datum der Datei statt dem der Kamera erscheint grau.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture selected in a list, fitted to the view or at full size.</source>
        <translation>Das in einer Liste ausgewählte Bild, eingepasst oder in voller Größe.</translation>
    </message>
    <message>
        <source>Total files:</source>
        <translation>Dateien insgesamt: </translation>
    </message>
    <message>
        <source>   Not shown: %1 photos and videos</source>
        <translation>   Nicht angezeigt: %1 Fotos und Videos</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Add the camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Keep the old name</source>
        <translation>Alten Namen behalten</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>in one run</source>
        <translation>durchgehend</translation>
    </message>
    <message>
        <source>each day anew</source>
        <translation>jeden Tag neu</translation>
    </message>
    <message>
        <source>each folder anew</source>
        <translation>jeden Ordner neu</translation>
    </message>
    <message>
        <source>Camera clock off by</source>
        <translation>Kamerauhr geht falsch um</translation>
    </message>
    <message>
        <source>Time to add to every capture time, as +h:mm or -h:mm</source>
        <translation>Zeit, die zu jeder Aufnahmezeit addiert wird, als +h:mm oder -h:mm</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep pairs and sidecars together</source>
        <translation>Paare und Begleitdateien zusammenhalten</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Cannot write the schemes to %1.</source>
        <translation>Die Schemata können nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Save the scheme</source>
        <translation>Schema speichern</translation>
    </message>
    <message>
        <source>Name of the scheme:</source>
        <translation>Name des Schemas:</translation>
    </message>
    <message>
        <source>A scheme named %1 is saved already. Replace it?</source>
        <translation>Ein Schema namens %1 ist bereits gespeichert. Ersetzen?</translation>
    </message>
    <message>
        <source>Delete the scheme %1?</source>
        <translation>Das Schema %1 löschen?</translation>
    </message>
    <message>
        <source>The camera clock offset must be %1, not %2.</source>
        <translation>Die Abweichung der Kamerauhr muss %1 sein, nicht %2.</translation>
    </message>
    <message>
        <source>Listing: %1 files in %2 folders</source>
        <translation>Auflisten: %1 Dateien in %2 Ordnern</translation>
    </message>
</context>
<context>
    <name>OutputListBox</name>
    <message>
        <source>Date of the file: no capture date found</source>
        <translation>Datum der Datei: kein Aufnahmedatum gefunden</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Picture too large to preview</source>
        <translation>Bild zu groß für die Vorschau</translation>
    </message>
    <message>
        <source>No preview for video files</source>
        <translation>Keine Vorschau für Videodateien</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
</TS>
