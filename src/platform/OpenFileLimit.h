#pragma once

namespace platform {

// Lets the process hold as many open files as its hard limit allows; called once, first thing
// in main. A batch of copies keeps each copy open, with no name yet, until it is made durable
// and placed, and the usual soft limit of 1,024 would send most of a batch through slower
// named temporary files.
void RaiseOpenFileLimit();

} // namespace platform
