#pragma once
// What kind of sound a file is, told from its first bytes as SDL_mixer's loader tells it (never by the file's
// name): the loader hands the bytes to that kind's decoder, whatever the name says.

#include <cstdint>
#include <span>

namespace engine {

enum class SoundKind {
  Empty,      // fewer bytes than any kind is told by
  Wav,        // "RIFF" (a RIFF WAVE file) or "WAVE" (one missing its RIFF header): SDL's own WAV loader
  Aiff,       // "FORM"
  Voc,        // "Crea" (Creative Voice)
  OggOpus,    // "OggS" with "OpusHead" in its first page's first packet
  OggVorbis,  // any other Ogg stream (the loader gives it to the Vorbis decoder)
  Flac,       // "fLaC"
  Midi,       // "MThd"
  Mp3,        // an ID3v2 tag, or an MPEG audio frame's sync
  Module,     // anything else: the loader tries it as a tracker module
};

SoundKind soundKind(std::span<const std::uint8_t> head);

// "WAV", "Ogg Vorbis", "a tracker module", ...: the kind as a message names it.
const char* soundKindName(SoundKind kind);

}  // namespace engine
