#pragma once
// Engine overhead: a busy level's frame (update, draw, present) against the bare SDL replay of the very same
// draw calls, interleaved in blocks of frames.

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
// Runs this program under valgrind's callgrind in its child mode and reads the dumps.
InstructionRatio measureInstructionRatio(const char* self);

}  // namespace bench
