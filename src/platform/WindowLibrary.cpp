#include "WindowLibrary.h"

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using WindowMain = int (*)(int, char**);

// The folder of the running executable, with its trailing separator; empty if unknown.
std::string ExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    std::string folder(path, size_t(length));
    return folder.substr(0, folder.rfind('/') + 1);
}

} // namespace

namespace platform {

int RunWindowLibrary(int argc, char* argv[])
{
    const std::string folder = ExecutableFolder();
    const std::string name = QUENTORA_WINDOW_LIBRARY;
    std::string error;
    void* library = nullptr;
    for (const std::string& path : {folder + name, folder + QUENTORA_WINDOW_LIBRARY_FROM_BIN}) {
        library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library)
            break;
        // The last failure is the one worth showing: the installed place.
        error = ::dlerror();
    }
    if (!library) {
        std::fprintf(stderr, "quentora: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    const auto run = reinterpret_cast<WindowMain>(::dlsym(library, "quentora_window_main"));
    if (!run) {
        std::fprintf(stderr, "quentora: cannot open the window: %s\n", ::dlerror());
        return 1;
    }
    return run(argc, argv);
}

} // namespace platform
