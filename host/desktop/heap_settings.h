#pragma once
// The C heap set for a game that decodes, uploads and drops pictures of megabytes at every screen change.
//
// By default glibc maps every block over 128 KB afresh and unmaps it when it is freed, and hands the top of its
// heap back to the system once a little of it is free; the kernel then fills every page of the next screen's
// pictures anew, which took a third of a level's cold build. With these settings picture-sized blocks come from
// the heap and up to 64 MB of freed heap wait for the next pictures: the resident size stays nearer its peak
// (about 5 MB higher over a play-through) and a screen change reuses pages already there. Elsewhere than glibc,
// nothing changes.

namespace host {

// Call once, first thing in the program.
void keepFreedPictureMemory();

}  // namespace host
