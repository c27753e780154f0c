#pragma once

#include "catalogue/ListRow.h"
#include "globalunit.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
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
class ImageEnView;
class SpinEdit;
class HelpWindow;
class InputBlocker;
class Worker;
struct OutputLines;
struct RowEvent;
struct RunEnd;

// The main window. Every control is a member named as designed (and carries that name as its
// objectName); the handlers keep their designed names and live in the folder of their subsystem.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TGlobals G;

    // Operations shared between subsystems.
    void UpdateCounts();
    void LogError(const QString& line);
    // A line that reports an outcome the user asked for: logged without blinking, and shown in
    // the queue's status bar until the counts change.
    void LogOutcome(const QString& line);
    bool IsQueued(const QString& path) const;
    // `known`: files a run has just renamed, listed without reading them again.
    void ListFolder(const QString& path, const QHash<QString, ListRow>& known = {});
    QString SelectedFolderPath() const;
    bool SelectFolder(const QString& path); // makes the tree select a folder, as a click would
    void UpdateExamples();
    // Starts building the output list on the worker; the list shows it when Busy() ends.
    void BuildOutputList();
    // True while the output list is built or a run or an undo is in progress.
    [[nodiscard]] bool Busy() const;
    void ShowProgress(int done, int total);

    // Application shell.
    void FormCreate();
    void Exit1Click();
    void logTimerTimer();
    void ToolButton12Click();
    void Content1Click();
    void About1Click();

    // Folder catalogue.
    void OrtusShellTreeView1Change();
    void Button3Click();

    // Rename queue.
    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void sortByDateButtonClick();
    void readyListViewDrop(const QStringList& paths);
    void folderListViewDrop(const QStringList& paths);

    // Naming scheme.
    void Edit2Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox4Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void previewButtonClick();

    // Rename run and its controls.
    void renameButtonClick();
    void cancelButtonClick();
    void UndoRename1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button2Click();
    void Edit3Change();
    void Button1Click();

    // Image preview.
    void folderListViewClick();
    void readyListViewClick();
    void ToolButton9Click();
    void ToolButton11Click();

    // Menu.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* d1 = nullptr;
    QAction* UndoRename1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Content1 = nullptr;
    QAction* N1 = nullptr;
    QAction* About1 = nullptr;

    // Top level.
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel4 = nullptr;
    QSplitter* Splitter3 = nullptr;

    // Folder pane.
    QSplitter* Splitter1 = nullptr;
    QTabWidget* PageControl3 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QTreeView* OrtusShellTreeView1 = nullptr;
    QFrame* Panel2 = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QLabel* StatusBar2Panel = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel10 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* filterEdit = nullptr;
    QPushButton* Button3 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QTreeView* folderListView = nullptr;

    // Queue pane.
    QWidget* Panel6 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* sortByDateButton = nullptr;
    QTreeView* readyListView = nullptr;
    QListView* readyListBox = nullptr; // never shown: the source paths and flags of the queue
    QStatusBar* StatusBar4 = nullptr;
    QLabel* StatusBar4Panel = nullptr;

    // Work pane.
    QWidget* Panel5 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Panel7 = nullptr;
    QWidget* Panel8 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* renameButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // "Rename Option".
    QWidget* TabSheet1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLabel* Label2 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QLabel* Label3 = nullptr;
    SpinEdit* SpinEdit2 = nullptr;
    QLabel* Label4 = nullptr;
    SpinEdit* SpinEdit3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

    // "Preview Output".
    QWidget* TabSheet6 = nullptr;
    OutputListBox* outputListBox = nullptr;

    // "View".
    QWidget* TabSheet2 = nullptr;
    QToolBar* ToolBar3 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QToolButton* ToolButton11 = nullptr;
    QFrame* Panel9 = nullptr;
    ImageEnView* ImageEnView1 = nullptr;

    // "Error Log".
    QWidget* TabSheet3 = nullptr;
    QToolBar* ToolBar4 = nullptr;
    QToolButton* ToolButton12 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPlainTextEdit* logMemo = nullptr;

    QTimer* logTimer = nullptr;
    HelpWindow* HelpRouter1 = nullptr; // the help window, made on first use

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
    void BuildViewAndLog();
    void WireHandlers();
    // The desktop's font changed while the program runs: the controls take it, sized as at
    // start.
    void FollowDesktopFont();
    bool FormClose(); // true when the window may close
    void RestoreSettings();
    void SaveSettings();
    void CloseWhenAskedByEnvironment();
    bool CancelWorkToClose();

    // Long work on the worker thread, the window taking no other input meanwhile.
    using Job = std::function<void(Worker&)>;
    void StartWorker();
    void StartWork(Job job, std::function<void()> whenDone);
    void ApplyOutputLines(const OutputLines& out);
    void ApplyRowEvents(const QVector<RowEvent>& events);
    void FinishRun(const RunEnd& end, bool copyMode);
    // "Undo Last Rename" follows the kept runs, whichever process made them.
    void FollowKeptRuns();
    void UpdateUndoItem();

    // The steps that size the controls from the designed sizes, in the order of the build.
    std::vector<std::function<void()>> sizing_;
    Worker* worker_ = nullptr;
    QFileSystemWatcher* keptRunsWatcher_ = nullptr;
    std::unique_ptr<InputBlocker> noInput_;
    std::function<void()> whenDone_;
};
