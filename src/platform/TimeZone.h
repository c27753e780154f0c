#pragma once

namespace platform {

// Has the C library read the local time zone once for the whole process; called first thing in
// main, before any thread. Without TZ it looks at /etc/localtime again at each conversion to
// local time: a system call for every date of every photo. A change of the system's zone then
// shows from the next start.
void ReadTimeZoneOnce();

} // namespace platform
