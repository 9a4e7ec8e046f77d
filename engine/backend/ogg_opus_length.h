#pragma once
// How long an Ogg Opus file plays, read from its packets. The page gives the game's effects as Ogg Opus, and an
// effect is decoded whole before it plays: a small file of tiny packets can decode to hours of sound. Each Opus
// packet's first byte (and, for some, its second) says how many frames it holds and how long they are, so the
// sum over the packets is what a decoder produces, whatever the pages' granule positions claim.

#include <optional>
#include <span>
#include <string>

namespace engine {

// The playing time of the Opus packets in `bytes`, an Ogg file (its two header packets, "OpusHead" and
// "OpusTags", left out; several streams are summed), its pages found as the decoder finds them (ogg_pages.h):
// bytes that are not pages (a stray byte after the headers, a page whose checksum fails) hide none of the pages
// after them. Nothing when the bytes hold no Ogg Opus stream, or when the search for pages gives up. A file cut
// short is measured as far as it goes (the loader reports the cut).
std::optional<double> oggOpusSeconds(std::span<const unsigned char> bytes);

// The same for a file; nothing when it cannot be read.
std::optional<double> oggOpusFileSeconds(const std::string& path);

}  // namespace engine
