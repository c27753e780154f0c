#pragma once

namespace platform {

// Keeps large freed buffers for reuse, process-wide; called once, first thing in main.
//
// Showing a picture takes a few buffers of a few megabytes (the file's bytes, the decode, the
// drawing), and the next picture of the same folder takes buffers of the same sizes. The C
// library would map each such buffer afresh and unmap it when freed, and every 4 KiB of fresh
// memory then costs a page fault when first touched: on a virtual machine, about as long as
// decoding the picture. Buffers up to 32 MiB come from the heap instead, and up to 64 MiB of
// freed heap is kept rather than handed back at once.
void KeepLargeBuffersForReuse();

// Hands the memory freed so far, in every thread's arena, back to the system. A thread
// allocates from an arena of its own, and what a job freed there (the sets that check a queue
// of many files, say) would otherwise stay held beside what the next job makes on another.
void ReturnFreedMemory();

} // namespace platform
