/*
 * Throttles step counts from a worker and posts them to the window's progress bar.
 */
#include "WorkReports.h"

#include "MainWindow.h"
#include "run/Worker.h"

namespace {
constexpr qint64 PostEveryMs = 40;
}

ProgressReport::ProgressReport(MainWindow* form, Worker& worker) : form_(form), worker_(worker)
{
    sincePost_.start();
}

void ProgressReport::operator()(int done, int total)
{
    if (done < total && done > 0 && sincePost_.elapsed() < PostEveryMs)
        return;
    sincePost_.restart();
    // Copied, so that the posted call does not depend on this report still existing.
    MainWindow* form = form_;
    worker_.post([form, done, total] { form->ShowProgress(done, total); });
}
