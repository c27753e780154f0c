#include "Interrupt.h"

#include <atomic>
#include <csignal>

namespace cli {

namespace {

// Set by the signal handler, so it must be lock-free.
std::atomic_bool interrupted{false};
static_assert(std::atomic_bool::is_always_lock_free);

void OnInterrupt(int)
{
    interrupted.store(true);
}

} // namespace

void CatchInterrupt()
{
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The default comes back after the first one, so a second Ctrl+C stops a stuck copy;
    // a write to a full pipe goes on rather than losing its line.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool Interrupted()
{
    return interrupted.load();
}

} // namespace cli
