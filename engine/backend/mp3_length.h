#pragma once
// MP3 files from LAME (and most encoders) begin with a Xing or "Info" frame that gives the stream's length in
// bytes. A file shorter than that was cut short; the decoder would play it up to the cut without a word.

#include <string>

namespace engine {

// True when the file is an MP3 whose Xing/Info frame promises more bytes than the file holds. False for a whole
// file, for one without such a frame, and for one that cannot be read (loading it reports that).
bool isCutShortMp3(const std::string& path);

}  // namespace engine
