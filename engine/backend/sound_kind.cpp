#include "engine/backend/sound_kind.h"

#include <algorithm>

namespace engine {

namespace {
bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag, std::size_t length = 4) {
  return bytes.size() >= at + length && std::equal(tag, tag + length, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
}  // namespace

SoundKind soundKind(std::span<const std::uint8_t> head) {
  // The loader reads four bytes for its own formats, then twelve to choose a decoder.
  if (head.size() < 4) return SoundKind::Empty;
  if (tagAt(head, 0, "RIFF") || tagAt(head, 0, "WAVE")) return SoundKind::Wav;
  if (tagAt(head, 0, "FORM")) return SoundKind::Aiff;
  if (tagAt(head, 0, "Crea")) return SoundKind::Voc;
  if (head.size() < 12) return SoundKind::Empty;
  // An Ogg page's header is 27 bytes and a lacing byte: a first page of one segment has its packet at 28.
  if (tagAt(head, 0, "OggS")) return tagAt(head, 28, "OpusHead", 8) ? SoundKind::OggOpus : SoundKind::OggVorbis;
  if (tagAt(head, 0, "fLaC")) return SoundKind::Flac;
  if (tagAt(head, 0, "MThd")) return SoundKind::Midi;
  if (tagAt(head, 0, "ID3", 3) || (head[0] == 0xFF && (head[1] & 0xE6) == 0xE2)) return SoundKind::Mp3;
  return SoundKind::Module;
}

const char* soundKindName(SoundKind kind) {
  switch (kind) {
    case SoundKind::Empty:
      return "an empty file";
    case SoundKind::Wav:
      return "a WAV file";
    case SoundKind::Aiff:
      return "an AIFF file";
    case SoundKind::Voc:
      return "a VOC file";
    case SoundKind::OggOpus:
      return "an Ogg Opus file";
    case SoundKind::OggVorbis:
      return "an Ogg Vorbis file";
    case SoundKind::Flac:
      return "a FLAC file";
    case SoundKind::Midi:
      return "a MIDI file";
    case SoundKind::Mp3:
      return "an MP3 file";
    case SoundKind::Module:
      return "taken for a tracker module";
  }
  return "?";
}

}  // namespace engine
