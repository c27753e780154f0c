#pragma once

#include "WindowState.h"
#include "catalogue/Listing.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class QWidget;

class FolderModel;
class FolderTreeModel;
class QueueModel;
class OutputListBox;
class PictureView;
class SpinEdit;
class HelpWindow;
class InputBlocker;
struct TreeListing;
class Worker;
class FactsCache;
struct OutputLines;
struct RowEvent;
struct ListRow;
struct RunEnd;

// The main window. Each control is a member named for its role and carries its designed name as
// its objectName, by which tests and tools find it; each handler is named for what it does and
// lives in the folder of its subsystem.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowState state;

    // Operations shared between subsystems.
    void UpdateCounts();
    void LogError(const QString& line);
    // Appends many lines of the error log at once, as many LogError calls would.
    void LogErrors(const QStringList& lines);
    // A line that reports an outcome the user asked for: logged without blinking, and shown in
    // the queue's status bar until the counts change.
    void LogOutcome(const QString& line);
    bool IsQueued(const QString& path) const;
    // `known`: files a run has just renamed, listed without reading them again.
    void ListFolder(const QString& path, const KnownFiles& known = {});
    QString SelectedFolderPath() const;
    bool SelectFolder(const QString& path); // makes the tree select a folder, as a click would
    void UpdateExamples();
    // Starts building the output list on the worker; the list shows it when Busy() ends.
    void BuildOutputList();
    // True while the output list is built or a run or an undo is in progress.
    [[nodiscard]] bool Busy() const;
    void ShowProgress(int done, int total);

    // Application shell.
    void finishStartup();
    void exitProgram();
    void blinkLogTab();
    void clearLog();
    void showHelpContents();
    void showAboutBox();

    // Folder catalogue.
    void listChosenFolder();
    void refreshListing();
    void allKindsToggled();

    // Rename queue.
    void queueSelectedRows();
    void queueAllRows();
    void removeSelectedFromQueue();
    void clearQueue();
    void sortQueueByDate();
    void dropOnQueue(const QStringList& paths);
    void dropOnFolderList(const QStringList& paths);

    // Naming scheme.
    void prefixChanged();
    void addDateToggled();
    void dashSeparatorToggled();
    void underscoreSeparatorToggled();
    void startChanged();
    void incrementChanged();
    void digitsChanged();
    void namePartToggled(); // the time, the camera or the old name
    void countChosen();
    void clockOffsetChanged();
    void previewOutput();

    // Saved schemes.
    void schemeChosen();
    void saveScheme();
    void deleteScheme();
    // Fills the scheme box with the saved names, `current` chosen if it is one of them.
    void ListSchemes(const QString& current);

    // Rename run and its controls.
    void renameFiles();
    void cancelWork();
    void undoLastRun();
    void chooseRenameInPlace();
    void chooseCopyToFolder();
    void chooseOutputFolder();
    void outputFolderChanged();
    void openOutputFolder();

    // Image preview.
    void showFolderRowPicture();
    void showQueueRowPicture();
    void showPictureAtFullSize();
    void fitPicture();

    // Menu.
    QMenuBar* mainMenu = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* exitAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* helpContentsAction = nullptr;
    QAction* helpMenuSeparator = nullptr;
    QAction* aboutAction = nullptr;

    // Top level.
    QSplitter* mainSplitter = nullptr;
    QWidget* folderPane = nullptr;
    QWidget* workArea = nullptr;
    QSplitter* queueWorkSplitter = nullptr;

    // Folder pane.
    QSplitter* folderSplitter = nullptr;
    QTabWidget* folderTreeTabs = nullptr;
    QWidget* folderTreeTab = nullptr;
    QTreeView* folderTreeView = nullptr;
    QFrame* folderFilesPanel = nullptr;
    QStatusBar* folderStatusBar = nullptr;
    QLabel* folderStatusText = nullptr;
    QWidget* folderListPanel = nullptr;
    QWidget* filterBar = nullptr;
    QLabel* filterLabel = nullptr;
    QLineEdit* filterEdit = nullptr;
    QPushButton* refreshButton = nullptr;
    QCheckBox* allKindsCheckBox = nullptr;
    QCheckBox* subfoldersCheckBox = nullptr;
    QToolBar* addToQueueBar = nullptr;
    QToolButton* queueSelectedButton = nullptr;
    QToolButton* queueAllButton = nullptr;
    QTreeView* folderListView = nullptr;

    // Queue pane.
    QWidget* queuePane = nullptr;
    QTabWidget* queueTabs = nullptr;
    QWidget* queueTab = nullptr;
    QToolBar* queueToolBar = nullptr;
    QToolButton* removeFromQueueButton = nullptr;
    QToolButton* clearQueueButton = nullptr;
    QToolButton* sortByDateButton = nullptr;
    QTreeView* queueView = nullptr;
    QListView* queueSourceList = nullptr; // never shown: the source paths and flags of the queue
    QStatusBar* queueStatusBar = nullptr;
    QLabel* queueStatusText = nullptr;

    // Work pane.
    QWidget* workPane = nullptr;
    QTabWidget* workTabs = nullptr;
    QWidget* runControls = nullptr;
    QWidget* progressPanel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* renameButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // "Rename Option".
    QWidget* renameOptionTab = nullptr;
    QLabel* prefixLabel = nullptr;
    QLineEdit* prefixEdit = nullptr;
    QCheckBox* addDateCheck = nullptr;
    QCheckBox* dashSeparatorCheck = nullptr;
    QCheckBox* underscoreSeparatorCheck = nullptr;
    QLabel* startLabel = nullptr;
    SpinEdit* startSpin = nullptr;
    QLabel* incrementLabel = nullptr;
    SpinEdit* incrementSpin = nullptr;
    QLabel* digitsLabel = nullptr;
    SpinEdit* digitsSpin = nullptr;
    QCheckBox* timeCheckBox = nullptr;
    QCheckBox* cameraCheckBox = nullptr;
    QCheckBox* keepNameCheckBox = nullptr;
    QGroupBox* examplesBox = nullptr;
    QLabel* firstExampleLabel = nullptr;
    QLabel* secondExampleLabel = nullptr;
    QLabel* thirdExampleLabel = nullptr;
    QRadioButton* renameInPlaceRadio = nullptr;
    QRadioButton* copyToFolderRadio = nullptr;
    QGroupBox* outputFolderBox = nullptr;
    QLineEdit* outputFolderEdit = nullptr;
    QPushButton* chooseOutputFolderButton = nullptr;
    QPushButton* openOutputFolderButton = nullptr;
    QLabel* countLabel = nullptr;
    QComboBox* countComboBox = nullptr;
    QLabel* clockLabel = nullptr;
    QLineEdit* clockEdit = nullptr;
    QLabel* schemeLabel = nullptr;
    QComboBox* schemeComboBox = nullptr;
    QPushButton* saveSchemeButton = nullptr;
    QPushButton* deleteSchemeButton = nullptr;
    QCheckBox* companionsCheckBox = nullptr;

    // "Preview Output".
    QWidget* previewOutputTab = nullptr;
    OutputListBox* outputListBox = nullptr;

    // "View".
    QWidget* viewTab = nullptr;
    QToolBar* viewToolBar = nullptr;
    QToolButton* fullSizeButton = nullptr;
    QToolButton* fitButton = nullptr;
    QFrame* pictureFrame = nullptr;
    PictureView* pictureView = nullptr;

    // "Error Log".
    QWidget* errorLogTab = nullptr;
    QToolBar* logToolBar = nullptr;
    QToolButton* clearLogButton = nullptr;
    QCheckBox* clearLogBeforeRunCheck = nullptr;
    QPlainTextEdit* logText = nullptr;

    QTimer* logTimer = nullptr;
    HelpWindow* helpWindow = nullptr; // the help window, made on first use

    // The data behind the lists.
    FolderTreeModel* folderTree = nullptr;
    FolderModel* folderRows = nullptr;
    QueueModel* queue = nullptr;

Q_SIGNALS:
    // The output list build, the run or the undo in progress has ended.
    void WorkFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildLayout();
    void BuildMenu();
    void BuildFolderPane();
    void BuildQueuePane();
    void BuildWorkPane();
    void BuildRenameOption();
    void BuildNameRows(); // the naming controls below the output folder
    void BuildViewAndLog();
    void WireHandlers();
    void DescribeForScreenReaders();
    // The desktop's font changed while the program runs: the controls take it, sized as at
    // start.
    void FollowDesktopFont();
    bool confirmClose(); // true when the window may close
    void RestoreSettings();
    void SaveSettings();
    void CloseWhenAskedByEnvironment();
    bool CancelWorkToClose();

    // Long work on the worker thread, the window taking no other input meanwhile.
    using Job = std::function<void(Worker&)>;
    void StartWorker();
    void StartWork(Job job, std::function<void()> whenDone);
    // As StartWork, returning once the job has ended and its results are in place.
    void WorkAndWait(Job job);
    // Adds rows to the queue in their order, logging each file already queued; the files are
    // looked at on the worker thread. Cancelled, the queue stays as it was.
    void QueueInBackground(QVector<ListRow> files);
    // Queues `files` beside the rows `inQueue` the queue holds; runs on the worker, the rows
    // applied on the window's.
    void QueueOnWorker(Worker& worker, QVector<ListRow> files, const QVector<ListRow>& inQueue);
    // Lines of the error log handed over from the worker in paced pieces.
    void PostLog(Worker& worker, const QStringList& lines);
    // Hands an output list built on the worker over `rows` to the window: its log in pieces,
    // each applied in a turn of the event loop of its own, so that the window paints between
    // them, and its lines ready to show.
    void PostOutputLines(Worker& worker, const OutputLines& out, QVector<ListRow> rows);
    void ApplyRowEvents(const QVector<RowEvent>& events);
    void FinishRun(const RunEnd& end, bool copyMode);
    // "Undo Last Rename" follows the kept runs, whichever process made them.
    void FollowKeptRuns();
    void UpdateUndoItem();
    // One listing on its own thread; returns once it has ended, the window painting meanwhile.
    void ListOnce(const QString& path, const KnownFiles& known);
    TreeListing ListInBackground(const QString& folder, const KnownFiles& known);
    void ShowListingProgress(int folders, int files);

    // The steps that size the controls from the designed sizes, in the order of the build.
    std::vector<std::function<void()>> sizing_;
    Worker* worker_ = nullptr;
    // The pictures' facts that Preview Output read, for the run that follows; shared with the
    // job on the worker thread that uses it.
    std::shared_ptr<FactsCache> facts_;
    QFileSystemWatcher* keptRunsWatcher_ = nullptr;
    std::unique_ptr<InputBlocker> noInput_;
    std::function<void()> whenDone_;
    Worker* lister_ = nullptr; // lists folders, apart from the work above
    bool listing_ = false;
    bool waiting_ = false; // in WorkAndWait
    // A listing asked for while another ran, which then stopped: listed once it has.
    struct Relisting
    {
        QString Path;
        KnownFiles Known;
    };
    std::optional<Relisting> nextListing_;
    // The window was asked to close while a listing ran, or work it waits for.
    bool closeAfterListing_ = false;
};
