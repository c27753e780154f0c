<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Quentora Help</source>
        <translation>Aide de Quentora</translation>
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
        <translation>Usage : quentora                 lancer le programme avec sa fenêtre
        quentora --version       afficher la version
        quentora --help          afficher ce texte
        quentora rename [options] PATH...
        quentora undo [-n] [--run ID] [--json]
                                 annuler la dernière opération qui a encore des
                                 fichiers à rétablir, faite dans la fenêtre ou ici ;
                                 une nouvelle fois, l&apos;opération d&apos;avant
                                 (-n : dire seulement ce qui serait fait ;
                                 --run : cette opération)
        quentora undo --list     lister les opérations conservées, la plus récente
                                 d&apos;abord

rename met en file chaque PATH tour à tour : un fichier, quel que soit son nom, ou un
dossier avec ses photos (*.j*g, ou avec --all-kinds toutes les photos et vidéos ;
fichiers ordinaires non cachés, dans l&apos;ordre de la liste du dossier). Un fichier donné
deux fois n&apos;est mis en file qu&apos;une fois. Chaque fichier est renommé dans son dossier,
ou copié dans un dossier avec --copy-to ; aucun fichier n&apos;est jamais remplacé.

  -p, --prefix TEXT       le préfixe de chaque nouveau nom
  -d, --date              ajouter la date de prise de vue, à défaut celle de la
                          dernière écriture du fichier, et nommer sur stderr chaque
                          fichier ainsi daté
  -t, --time              ajouter l&apos;heure de prise de vue, HHMMSS, après la date
  -s, --separator - | _   mettre ce caractère après le préfixe, la date et l&apos;heure,
                          et avant l&apos;appareil et l&apos;ancien nom
      --start N           le premier numéro, de 1 à 1000 (1 par défaut)
      --step N            le pas, de 1 à 1000 (1 par défaut)
      --digits N          le nombre minimal de chiffres, de 1 à 5 (1 par défaut)
      --count run|day|folder
                          numéroter les fichiers sur toute l&apos;opération (par défaut),
                          ou reprendre au premier numéro chaque jour ou chaque
                          dossier
      --camera            ajouter le modèle de l&apos;appareil après le numéro
      --keep-name         ajouter en dernier l&apos;ancien nom, sans son extension
      --clock-offset +H:MM|-H:MM
                          ajouter ce décalage à chaque heure de prise de vue (pas
                          aux dates des fichiers) avant que la date, l&apos;heure et
                          --by-date l&apos;utilisent
      --by-date           prendre les fichiers dans l&apos;ordre de prise de vue
      --scheme NAME       partir du schéma enregistré sous NAME dans la fenêtre ;
                          les options de nommage données le modifient
  -o, --copy-to FOLDER    copier dans FOLDER au lieu de renommer sur place
  -n, --dry-run           seulement planifier et vérifier ; ne rien toucher
      --json              écrire stdout en lignes JSON, un objet par fichier, puis
                          les totaux (voir plus bas)
  -a, --all-kinds         prendre dans les dossiers toutes les photos et vidéos :
                          JPEG, TIFF, RAW (dng nef nrw arw srf sr2 cr2 cr3 orf pef
                          rw2 srw raf erf 3fr iiq mos), HEIC/HEIF/AVIF, PNG, WebP,
                          MOV/MP4/M4V/3GP
      --companions        garder ensemble paires et fichiers annexes : les fichiers
                          dont les noms ne diffèrent que par l&apos;extension, et les
                          fichiers annexes nommés d&apos;après l&apos;un d&apos;eux
                          (IMG_1.CR2.xmp), prennent un même nouveau nom, chacun
                          avec son extension
  -r, --recursive         prendre dans les dossiers aussi les fichiers de tous les
                          sous-dossiers, ni cachés ni atteints par un lien

stdout : une ligne par fichier renommé ou copié (ou qui le serait), son chemin, une
tabulation et son nouveau chemin. Dans les noms, \\ représente une barre oblique
inverse, \t une tabulation, \n un saut de ligne, \r un retour chariot, \uHHHH tout
autre caractère de contrôle ou un séparateur de ligne ou de paragraphe, et \xHH un
octet qui n&apos;est pas de l&apos;UTF-8 (HHHH et HH en hexadécimal). stdout reste en anglais
dans toutes les langues, pour que les scripts puissent le lire.
stderr : les lignes du journal des erreurs, écrites de la même façon, et avec --date
ou --time « Date du fichier utilisée : » suivi du chemin de chaque fichier sans date
de prise de vue.
--json : un objet par fichier traité, {&quot;from&quot;, &quot;to&quot;, &quot;date_source&quot; :
&quot;capture&quot;, &quot;file&quot; ou null, &quot;status&quot; : &quot;renamed&quot;, &quot;copied&quot;, &quot;planned&quot; (essai),
&quot;refused&quot; ou &quot;failed&quot;, &quot;reason&quot; : sa ligne du journal des erreurs, en anglais, ou
null}, puis {&quot;counts&quot;: {...}}.
Un chemin qui n&apos;est pas de l&apos;UTF-8 valide vient aussi en &quot;from_raw&quot;/&quot;to_raw&quot;, ses
octets en base64.
undo --json : un objet par fichier, {&quot;path&quot;, &quot;original&quot;, &quot;status&quot; : &quot;undone&quot;,
&quot;planned&quot; (essai), &quot;already_undone&quot; ou &quot;skipped&quot;, &quot;reason&quot;}, puis les totaux.

Exemple : avec -p Trip -s _ -d -t --camera --keep-name, IMG_0001.JPG, pris avec un
Canon EOS R5 à 10:15:00 le 28 juin 2009, devient
Trip_20090628_101500_1_Canon EOS R5_IMG_0001.JPG.

undo --list : une ligne par opération conservée (les 50 dernières), la plus récente
d&apos;abord : son identifiant, son début, rename ou copy, les fichiers renommés ou copiés,
ceux qui restent à annuler, et son dossier, séparés par des tabulations.

Code de sortie : 0 tous les fichiers traités, 1 un fichier refusé, en échec ou ignoré
(y compris un fichier donné deux fois ou un dossier illisible), aucune photo trouvée,
ou stdout fermée avant la fin (l&apos;opération continue), 2 mauvais usage, 130 arrêt par
Ctrl+C (après le fichier en cours ; l&apos;opération peut être annulée).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quentora Help</source>
        <translation>Aide de Quentora</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
</context>
<context>
    <name>ListRowModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Rename failed:same input output file name! %1</source>
        <translation>Échec du renommage : ancien et nouveau noms identiques ! %1</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2Path: %3 (%4)</source>
        <translation>Échec du renommage : %1 en %2, dossier : %3 (%4)</translation>
    </message>
    <message>
        <source>Rename failed:%1 existed </source>
        <translation>Échec du renommage : %1 existe déjà</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2 (%3)</source>
        <translation>Échec du renommage : %1 en %2 (%3)</translation>
    </message>
    <message>
        <source>Rename failed:%1 To %2</source>
        <translation>Échec du renommage : %1 en %2</translation>
    </message>
    <message>
        <source>Rename refused:%1 To %2 (%3)</source>
        <translation>Renommage refusé : %1 en %2 (%3)</translation>
    </message>
    <message>
        <source>Rename refused:%1 To %2</source>
        <translation>Renommage refusé : %1 en %2</translation>
    </message>
    <message>
        <source>Cannot put back:%1 To %2 (%3)</source>
        <translation>Impossible de rétablir : %1 en %2 (%3)</translation>
    </message>
    <message>
        <source>Put back:%1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Copy removed:%1</source>
        <translation>Copie supprimée : %1</translation>
    </message>
    <message>
        <source>Cannot remove the copy:%1 (%2)</source>
        <translation>Impossible de supprimer la copie : %1 (%2)</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 files done.</source>
        <translation>Annulé : %1 fichiers traités sur %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Duplicat file name:%1</source>
        <translation>Nom de fichier en double : %1</translation>
    </message>
    <message>
        <source>Cannot read date:%1</source>
        <translation>Date illisible : %1</translation>
    </message>
    <message>
        <source>Cannot read folder:%1 (%2)</source>
        <translation>Dossier illisible : %1 (%2)</translation>
    </message>
    <message>
        <source>Undo skipped: %1 (%2)</source>
        <translation>Non annulé : %1 (%2)</translation>
    </message>
    <message>
        <source>Removed %1 temporary files left by the interrupted run.</source>
        <translation>%1 fichiers temporaires laissés par l&apos;opération interrompue ont été supprimés.</translation>
    </message>
    <message>
        <source>Undone: %1 of %2 files.</source>
        <translation>Annulé : %1 fichiers sur %2.</translation>
    </message>
    <message>
        <source>Passed over the run of %1: %2 files could not be undone.</source>
        <translation>Opération du %1 passée : %2 fichiers n&apos;ont pas pu être rétablis.</translation>
    </message>
    <message>
        <source>Not an undo journal: %1 (%2)</source>
        <translation>Ce n&apos;est pas un journal d&apos;annulation : %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot read the undo journal: %1 (%2)</source>
        <translation>Impossible de lire le journal d&apos;annulation : %1 (%2)</translation>
    </message>
    <message>
        <source>The undo journal of this run is damaged: %1</source>
        <translation>Le journal d&apos;annulation de cette opération est endommagé : %1</translation>
    </message>
    <message>
        <source>Cannot write the undo journal: %1</source>
        <translation>Impossible d&apos;écrire le journal d&apos;annulation : %1</translation>
    </message>
    <message>
        <source>Cannot undo: %1</source>
        <translation>Annulation impossible : %1</translation>
    </message>
    <message>
        <source>the run %1 cannot be read</source>
        <translation>l&apos;opération %1 est illisible</translation>
    </message>
    <message>
        <source>nothing of the run %1 is left to undo</source>
        <translation>il ne reste rien à annuler de l&apos;opération %1</translation>
    </message>
    <message>
        <source>there is no run %1</source>
        <translation>il n&apos;y a pas d&apos;opération %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>File date used: %1</source>
        <translation>Date du fichier utilisée : %1</translation>
    </message>
    <message>
        <source>No pictures in %1</source>
        <translation>Aucune photo dans %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is neither a file nor a folder</source>
        <translation>%1 n&apos;est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>quentora: %1; see quentora --help</source>
        <translation>quentora : %1 ; voir quentora --help</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 doit être un nombre entier de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>--separator must be - or _, not %1</source>
        <translation>--separator doit valoir - ou _, pas %1</translation>
    </message>
    <message>
        <source>--count must be run, day or folder, not %1</source>
        <translation>--count doit valoir run, day ou folder, pas %1</translation>
    </message>
    <message>
        <source>--clock-offset must be %1, not %2</source>
        <translation>--clock-offset doit être de la forme %1, pas %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>no scheme named %1 is saved</source>
        <translation>aucun schéma nommé %1 n&apos;est enregistré</translation>
    </message>
    <message>
        <source>Cannot write to stdout: %1; the lines written after that are lost.</source>
        <translation>Impossible d&apos;écrire sur stdout : %1 ; les lignes écrites ensuite sont perdues.</translation>
    </message>
    <message>
        <source>%1; the lines written after that are lost.</source>
        <translation>%1 ; les lignes écrites ensuite sont perdues.</translation>
    </message>
    <message>
        <source>its old name is taken</source>
        <translation>son ancien nom est pris</translation>
    </message>
    <message>
        <source>changed or moved since the run</source>
        <translation>modifié ou déplacé depuis l&apos;opération</translation>
    </message>
    <message>
        <source>its original is gone or changed</source>
        <translation>son original a disparu ou a changé</translation>
    </message>
    <message>
        <source>it differs from its original</source>
        <translation>diffère de son original</translation>
    </message>
    <message>
        <source>another Quentora is using it</source>
        <translation>un autre Quentora l&apos;utilise</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than its run could make</source>
        <translation>plus grand que ce que son opération pouvait écrire</translation>
    </message>
    <message>
        <source>there is no run to undo</source>
        <translation>il n&apos;y a aucune opération à annuler</translation>
    </message>
    <message>
        <source>its start</source>
        <translation>son début manque</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>sa fin manque</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>stdout was closed</source>
        <translation>stdout a été fermée</translation>
    </message>
    <message>
        <source>no PATH given</source>
        <translation>aucun PATH indiqué</translation>
    </message>
    <message>
        <source>a PATH is empty</source>
        <translation>un PATH est vide</translation>
    </message>
    <message>
        <source>--scheme needs a name</source>
        <translation>--scheme attend un nom</translation>
    </message>
    <message>
        <source>--copy-to needs a folder</source>
        <translation>--copy-to attend un dossier</translation>
    </message>
    <message>
        <source>--list takes no other option</source>
        <translation>--list n&apos;accepte aucune autre option</translation>
    </message>
    <message>
        <source>The prefix cannot contain &quot;/&quot;.</source>
        <translation>Le préfixe ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>Listing cancelled: the list shows the files found so far.</source>
        <translation>Lecture du dossier annulée : la liste montre les fichiers trouvés jusque-là.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error Log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>A rename is in progress. Cancel it and exit?</source>
        <translation>Un renommage est en cours. L&apos;annuler et quitter ?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>&amp;Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Directory &amp;&amp; Files</source>
        <translation>Dossiers &amp;&amp; fichiers</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>All photos and videos</source>
        <translation>Toutes les photos et vidéos</translation>
    </message>
    <message>
        <source>Add the selected images to &apos;Files to name&apos; list</source>
        <translation>Ajouter les images sélectionnées à la liste « Fichiers à renommer »</translation>
    </message>
    <message>
        <source>Add all images to &apos;Files to name&apos; list</source>
        <translation>Ajouter toutes les images à la liste « Fichiers à renommer »</translation>
    </message>
    <message>
        <source>Files to rename</source>
        <translation>Fichiers à renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the selected images from &apos;Files to name&apos; list</source>
        <translation>Retirer les images sélectionnées de la liste « Fichiers à renommer »</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear &apos;Files to name&apos; list</source>
        <translation>Vider la liste « Fichiers à renommer »</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>Order the queue by the date each picture was taken</source>
        <translation>Trier la liste selon la date de prise de vue de chaque photo</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v sur %m</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Preview Output</source>
        <translation>Aperçu des noms</translation>
    </message>
    <message>
        <source>Rename Option</source>
        <translation>Nommage</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Add the file date</source>
        <translation>Ajouter la date du fichier</translation>
    </message>
    <message>
        <source>Add char &apos;-&apos;</source>
        <translation>Ajouter « - »</translation>
    </message>
    <message>
        <source>Add char &apos;_&apos;</source>
        <translation>Ajouter « _ »</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Increament</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Mni Digital</source>
        <translation>Chiffres min.</translation>
    </message>
    <message>
        <source>Renamed Example</source>
        <translation>Exemples de noms</translation>
    </message>
    <message>
        <source>Rename original files</source>
        <translation>Renommer les fichiers d&apos;origine</translation>
    </message>
    <message>
        <source>Rename &amp;&amp; copy files to new directory</source>
        <translation>Renommer &amp;&amp; copier dans un nouveau dossier</translation>
    </message>
    <message>
        <source>Lauch the output directory</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>reset to original size</source>
        <translation>Revenir à la taille d&apos;origine</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Auto fit to display window</source>
        <translation>Ajuster automatiquement à la fenêtre d&apos;affichage</translation>
    </message>
    <message>
        <source> Clear </source>
        <translation> Vider </translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Clear log before rename</source>
        <translation>Vider le journal avant de renommer</translation>
    </message>
    <message>
        <source>&amp;Rename&amp;&amp;Copy</source>
        <translation>&amp;Renommer&amp;&amp;Copier</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>The desktop cannot open the folder %1.</source>
        <translation>Le bureau ne peut pas ouvrir le dossier %1.</translation>
    </message>
    <message>
        <source>The output directory %1 does not exist!</source>
        <translation>Le dossier de destination %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Cannot write the undo journal: %1</source>
        <translation>Impossible d&apos;écrire le journal d&apos;annulation : %1</translation>
    </message>
    <message>
        <source>Cannot undo: %1</source>
        <translation>Annulation impossible : %1</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Do you want to exit ?</source>
        <translation>Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Naming, preview and log</source>
        <translation>Nommage, aperçu et journal</translation>
    </message>
    <message>
        <source>The folders of this computer; the pictures of the one selected are listed below.</source>
        <translation>Les dossiers de cet ordinateur ; les photos du dossier sélectionné s&apos;affichent en dessous.</translation>
    </message>
    <message>
        <source>Pictures in the folder</source>
        <translation>Photos du dossier</translation>
    </message>
    <message>
        <source>The pictures of the selected folder, with their folder, type, size and date. Ctrl+Right adds the selected ones to the files to rename, Ctrl+Shift+Right all.</source>
        <translation>Les photos du dossier sélectionné, avec leur dossier, type, taille et date. Ctrl+Droite ajoute la sélection aux fichiers à renommer, Ctrl+Maj+Droite les ajoute toutes.</translation>
    </message>
    <message>
        <source>The files to rename, in the order they take their numbers.</source>
        <translation>Les fichiers à renommer, dans l&apos;ordre où ils reçoivent leur numéro.</translation>
    </message>
    <message>
        <source>The new name of each file to rename, in the same order; a name dated by the file rather than by the camera shows greyed.</source>
        <translation>Le nouveau nom de chaque fichier à renommer, dans le même ordre ; un nom daté par le fichier plutôt que par l&apos;appareil photo apparaît grisé.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>The picture selected in a list, fitted to the view or at full size.</source>
        <translation>La photo sélectionnée dans une liste, ajustée à la vue ou en taille réelle.</translation>
    </message>
    <message>
        <source>Total files:</source>
        <translation>Total des fichiers : </translation>
    </message>
    <message>
        <source>   Not shown: %1 photos and videos</source>
        <translation>   Masquées : %1 photos et vidéos</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Ajouter l&apos;heure</translation>
    </message>
    <message>
        <source>Add the camera</source>
        <translation>Ajouter l&apos;appareil</translation>
    </message>
    <message>
        <source>Keep the old name</source>
        <translation>Garder l&apos;ancien nom</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numéroter</translation>
    </message>
    <message>
        <source>in one run</source>
        <translation>sur toute l&apos;opération</translation>
    </message>
    <message>
        <source>each day anew</source>
        <translation>chaque jour à nouveau</translation>
    </message>
    <message>
        <source>each folder anew</source>
        <translation>chaque dossier à nouveau</translation>
    </message>
    <message>
        <source>Camera clock off by</source>
        <translation>Horloge de l&apos;appareil décalée de</translation>
    </message>
    <message>
        <source>Time to add to every capture time, as +h:mm or -h:mm</source>
        <translation>Durée à ajouter à chaque heure de prise de vue, sous la forme +h:mm ou -h:mm</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep pairs and sidecars together</source>
        <translation>Garder ensemble paires et fichiers annexes</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Cannot write the schemes to %1.</source>
        <translation>Impossible d&apos;écrire les schémas dans %1.</translation>
    </message>
    <message>
        <source>Save the scheme</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Name of the scheme:</source>
        <translation>Nom du schéma :</translation>
    </message>
    <message>
        <source>A scheme named %1 is saved already. Replace it?</source>
        <translation>Un schéma nommé %1 est déjà enregistré. Le remplacer ?</translation>
    </message>
    <message>
        <source>Delete the scheme %1?</source>
        <translation>Supprimer le schéma %1 ?</translation>
    </message>
    <message>
        <source>The camera clock offset must be %1, not %2.</source>
        <translation>Le décalage de l&apos;horloge de l&apos;appareil doit être %1, et non %2.</translation>
    </message>
    <message>
        <source>Listing: %1 files in %2 folders</source>
        <translation>Lecture : %1 fichiers dans %2 dossiers</translation>
    </message>
</context>
<context>
    <name>OutputListBox</name>
    <message>
        <source>Date of the file: no capture date found</source>
        <translation>Date du fichier : aucune date de prise de vue trouvée</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Picture too large to preview</source>
        <translation>Photo trop grande pour l&apos;aperçu</translation>
    </message>
    <message>
        <source>No preview for video files</source>
        <translation>Pas d&apos;aperçu pour les fichiers vidéo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
</TS>
