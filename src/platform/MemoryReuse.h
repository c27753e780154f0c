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

// Has every thread allocate from the one heap, process-wide; called once, first thing in main.
// Each worker job runs on a thread of its own, and the C library would give each thread an
// arena of its own: what one job freed (the sets that check a queue of 300,000 files, say)
// could then not serve the next job or the window, and the peak depended on which arena each
// new thread drew.
void AllocateFromOneHeap();

// Hands the memory freed so far back to the system: what a job over many files freed would
// otherwise stay held while the window waits for the user.
void ReturnFreedMemory();

} // namespace platform
