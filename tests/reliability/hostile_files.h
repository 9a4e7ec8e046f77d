#pragma once
// Files a hostile tester puts where the game expects an asset: things that are not files, files far larger than
// any real one, and files that are valid yet would cost the game minutes or gigabytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum class Hostile {
  Folder,           // a directory under the asset's name
  Pipe,             // a FIFO nobody writes to
  EndlessDevice,    // a link to /dev/zero
  RandomDevice,     // a link to /dev/urandom
  DeepXml,          // a particle description nested 200,000 arrays deep (3 MB of XML)
  DeepBinary,       // a binary property list nested 100,000 arrays deep
  DoublingBinary,   // a binary property list of 30 arrays, each holding the next twice: 158 bytes, 2^30 arrays
  HugePicture,      // a PNG whose header says 20000 x 20000 pixels
  CostlyParticles,  // a valid description of 5000 particles 4096 points wide that live an hour
  WavAtOneHertz,    // a valid WAV file sampled at 1 Hz
  LongWav,          // a valid WAV of 8-bit mono at 8 kHz that plays for 5 minutes (2.4 MB; 53 MB decoded for the mixer)
  LongOpus,         // an Ogg Opus file of 2,500 two-byte packets of 120 ms: 30 KB that play for 5 minutes
  Socket,           // a Unix socket bound under the asset's name
  // Effects that a bound read from the header alone let through, each decoding to hundreds of megabytes or more:
  StrayByteOpus,      // LongOpus with one zero byte after its header pages (the decoder finds the pages after it)
  LongWavLateFormat,  // LongWav with a 5,000-byte chunk before its "fmt " chunk
  SlowWavLateFormat,  // 100 s of WAV at 1 kHz with a 5,000-byte chunk before its "fmt " chunk
  HourOfFlac,         // a FLAC file of one hour of silence at 8 kHz: 6 KB of constant frames (635 MB decoded)
  LongModule,         // a tracker module of one pattern of held rows, 128 times over: 2 KB that play 4.4 hours
  SilentVoc,          // a Creative Voice file of 2,000 silence blocks of 16.7 s each: 14 KB that play 9 hours
  HourOfVorbis,       // an Ogg Vorbis file of one hour of silence at 8 kHz: 240 KB of one packet again and again
};

const char* hostileName(Hostile kind);

// Puts the hostile thing at `path` (which must not exist).
void makeHostile(Hostile kind, const std::filesystem::path& path);

// A binary property list of nested one-element arrays, `depth` deep, around an empty array.
std::string deepBinaryPlist(std::uint32_t depth);

// The first bytes of a PNG file: its signature and a well-formed IHDR chunk for `width` x `height`, RGBA.
std::string pngHeader(std::uint32_t width, std::uint32_t height);

// A whole PNG of `width` x `height` transparent pixels: a few hundred kilobytes for 8192 x 8192, which decode to
// 256 MB. Written a row at a time, never holding the pixels.
std::string blankPng(std::uint32_t width, std::uint32_t height);

// An Ogg file of the given packets (the first two should be "OpusHead" and "OpusTags" for an Opus stream),
// laced into pages of at most `segmentsPerPage` segments, so that a long packet may run on into the next page;
// the first two packets each end their page, as a stream's header packets do.
// Each page carries its checksum, and its granule position counts `samplesEach` for each packet after the two
// headers that ends by its end, as a decoder wants them.
std::string oggFile(const std::vector<std::string>& packets, std::size_t segmentsPerPage = 255,
                    std::uint32_t samplesEach = 0);

// A mono PCM WAV file of `samples` silent samples at `rate` Hz, 16 bits a sample (or 8); a chunk of
// `chunkBeforeFormat` bytes ("junk") comes before its "fmt " chunk when not 0.
std::string wavFile(std::uint32_t rate, std::uint32_t samples, std::uint16_t bits = 16,
                    std::uint32_t chunkBeforeFormat = 0);

// A FLAC file of `seconds` of silence, 16-bit mono at `rate` Hz, in frames of 65,535 samples that each say their
// one value once (13 or 14 bytes a frame).
std::string silentFlac(std::uint32_t rate, std::uint32_t seconds);
