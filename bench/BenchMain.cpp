// The one entry of every benchmark: the window classes need an application object, and the
// process allocates memory and reads the time zone the way the program's own entry sets them.
#include "platform/MemoryReuse.h"
#include "platform/TimeZone.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    platform::KeepLargeBuffersForReuse();
    platform::AllocateFromOneHeap();
    platform::ReadTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
