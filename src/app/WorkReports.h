#pragma once

#include <QElapsedTimer>

class MainWindow;
class Worker;

// Progress of work on the worker thread, shown in the window's progress bar as "n of N": at
// most every 40 ms, and always the last step. Called on the worker thread.
class ProgressReport
{
public:
    ProgressReport(MainWindow* form, Worker& worker);
    void operator()(int done, int total);

private:
    MainWindow* form_;
    Worker& worker_;
    QElapsedTimer sincePost_;
};
