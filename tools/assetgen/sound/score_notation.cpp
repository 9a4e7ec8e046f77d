/*
 * Turns a written line of notes into timed MIDI pitches. A single walk over the line splits it at
 * spaces, keeps the running time in sixteenths and checks the bar lines. Reading the notes and
 * measuring the line both go through that walk, so they agree on times and throw on the same
 * malformed input.
 */
#include "tools/assetgen/sound/score_notation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

struct Token {
  std::vector<int> pitches;  // empty for a rest
  int length = 0;
};

[[noreturn]] void notANote(std::string_view token, const char* why) {
  throw std::invalid_argument("\"" + std::string(token) + "\" is not a note: " + why);
}

// One pitch of `token`, from `at`, which moves past it.
int readPitch(std::string_view token, std::size_t& at) {
  static const int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  if (at >= token.size() || token[at] < 'A' || token[at] > 'G') notANote(token, "a pitch starts with A to G");
  int semitone = kSemitoneOfLetter[token[at++] - 'A'];
  if (at < token.size() && (token[at] == '#' || token[at] == 'b')) semitone += token[at++] == '#' ? 1 : -1;
  if (at >= token.size() || !std::isdigit(static_cast<unsigned char>(token[at])))
    notANote(token, "the octave is missing");
  const int octave = token[at++] - '0';
  // Octaves change at C, so A and B have the largest offsets: A4 is 12 * 5 + 9 = 69.
  return 12 * (octave + 1) + semitone;
}

Token readToken(std::string_view token) {
  Token out;
  std::size_t at = 0;
  if (token[0] == 'r') {
    ++at;
  } else {
    out.pitches.push_back(readPitch(token, at));
    while (at < token.size() && token[at] == '+') out.pitches.push_back(readPitch(token, ++at));
  }
  // Each letter twice the one before it: a sixteenth, an eighth, a quarter, a half and a whole note.
  const std::string_view kLengths = "seqhw";
  const std::size_t kind = at < token.size() ? kLengths.find(token[at]) : std::string_view::npos;
  if (kind == std::string_view::npos) notANote(token, "the length, one of s e q h w, is missing");
  // The letter's place in kLengths is the power of two: q is at 2, giving 4 sixteenths, and a dot
  // makes it 4 + 2 = 6.
  out.length = 1 << kind;
  ++at;
  if (at < token.size() && token[at] == '.') {
    if (out.length == 1) notANote(token, "a sixteenth cannot be dotted");
    out.length += out.length / 2;
    ++at;
  }
  if (at != token.size()) notANote(token, "something follows the length");
  return out;
}

template <typename Each>
void forEachToken(std::string_view line, Each each) {
  std::size_t at = 0;
  int time = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    // For the last token find returns npos, which min brings back to the line's end.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view token = line.substr(at, end - at);
    if (token == "|") {
      // A bar line takes no time itself. A last bar with no bar line after it is not checked here;
      // its length shows in lineLength.
      if (time % kSixteenthsPerBar != 0)
        throw std::invalid_argument("the bar line after " + std::to_string(time) + " sixteenths is inside a bar");
    } else {
      const Token read = readToken(token);
      each(read, time);
      time += read.length;
    }
    at = end;
  }
}

}  // namespace

std::vector<ScoreNote> readNotes(std::string_view line) {
  std::vector<ScoreNote> notes;
  forEachToken(line, [&](const Token& token, int time) {
    for (int pitch : token.pitches) notes.push_back({pitch, time, token.length});
  });
  return notes;
}

int lineLength(std::string_view line) {
  int length = 0;
  // Each token overwrites the result with its own end, so a closing rest counts and an empty line
  // gives 0.
  forEachToken(line, [&](const Token& token, int time) { length = time + token.length; });
  return length;
}

}  // namespace assetgen
