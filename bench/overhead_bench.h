#pragma once
// Engine overhead: a busy level's frame (update, draw, present) against the bare SDL replay of the very same
// draw calls, interleaved in blocks of frames.

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "bench/sdl_replay.h"
#include "bench/sessions.h"

class HiddenObjectLevel;

namespace bench {

// Level n with every thumbnail and label shown and a few particle effects running: two finds, a hint and a
// miss, just made. Null when the level did not open.
HiddenObjectLevel* openBusyLevel(SdlSession& session, int levelNumber);

struct OverheadSample {
  double engineSeconds = 0;
  double replaySeconds = 0;
  int frames = 0;
};
// One block, replayed through `replay` (made on the session's renderer): `frames` engine frames, then the replay of the
// same frames. With `callgrindLabel` set (under valgrind), each half is also dumped as callgrind statistics named
// "<label>-engine" and "<label>-replay".
OverheadSample measureOverheadBlock(SdlSession& session, SdlReplay& replay, int frames,
                                    const char* callgrindLabel = nullptr);

// The child mode run under callgrind: a few blocks of every level, dumped for the parent to read.
int runOverheadUnderCallgrind();

struct InstructionRatio {
  bool measured = false;
  double ratio = 0;  // engine instructions / replay instructions, over all levels
  double worstLevel = 0;
  std::string reason;  // why it was not measured
};
// This program started under valgrind's callgrind in its child mode, its dumps going to a folder of their own,
// so that several can run at once (instruction counts do not depend on what else the machine runs).
struct InstructionCount {
  pid_t pid = 0;  // 0 when valgrind did not start
  std::filesystem::path dumps;
};
InstructionCount startInstructionCount(const std::string& self);
// Waits for the run and reads its dumps.
InstructionRatio finishInstructionCount(const InstructionCount& run);

}  // namespace bench
