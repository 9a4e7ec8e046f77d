#include "engine/backend/web/web_sound.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/backend/mp3_length.h"
#include "engine/backend/sound_file_check.h"
#include "engine/backend/web/web_page.h"

namespace engine {

namespace {

std::uint32_t littleEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

bool endsWith(const std::string& text, const char* ending) {
  const std::string e(ending);
  if (text.size() < e.size()) return false;
  for (std::size_t i = 0; i < e.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - e.size() + i])) != e[i]) return false;
  return true;
}

// An Ogg stream (the page's Opus effects) is whole when its pages follow one another to the end of the file and the
// last one closes the stream.
std::string oggProblem(std::FILE* file, long size) {
  long at = 0;
  bool ended = false;
  while (at < size) {
    unsigned char header[27];
    std::fseek(file, at, SEEK_SET);
    if (std::fread(header, 1, sizeof header, file) != sizeof header ||
        std::string(reinterpret_cast<char*>(header), 4) != "OggS")
      return at + 27 > size ? "the file is shorter than its header says (cut short)" : "not an Ogg file";
    unsigned char lacing[255];
    const std::size_t segments = header[26];
    if (std::fread(lacing, 1, segments, file) != segments)
      return "the file is shorter than its header says (cut short)";
    long body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += lacing[i];
    at += 27 + static_cast<long>(segments) + body;
    ended = (header[5] & 0x04) != 0;
  }
  if (at > size || !ended) return "the file is shorter than its header says (cut short)";
  return {};
}

std::string checkedKey(const char* what, const std::string& path) { return std::string(what) + " " + path; }

}  // namespace

std::string webSoundProblem(const std::string& path, bool effect) {
  if (std::string why = effect ? effectFileProblem(path) : soundFileProblem(path); !why.empty()) return why;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return "the file cannot be opened";
  unsigned char head[12] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, file.get());
  if (got == 0) return "the file is empty";
  std::fseek(file.get(), 0, SEEK_END);
  const long size = std::ftell(file.get());
  // The page may give an effect as Ogg Opus under its WAV name: the bytes say which it is.
  if (got >= 4 && std::string(reinterpret_cast<char*>(head), 4) == "OggS") return oggProblem(file.get(), size);
  if (endsWith(path, ".wav")) {
    if (got < 12 || std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
      return "not a WAV file";
    // The RIFF size counts every byte after the first eight.
    if (static_cast<std::uint64_t>(littleEndian32(head + 4)) + 8 > static_cast<std::uint64_t>(size))
      return "the file is shorter than its header says (cut short)";
  } else if (endsWith(path, ".mp3")) {
    const bool tagged = got >= 3 && head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    const bool frame = got >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    if (!tagged && !frame) return "not an MP3 file";
    if (isCutShortMp3(path)) return "the file is shorter than its header says (cut short)";
  }
  return {};
}

bool WebSound::playable(const std::string& path, const char* what) {
  const std::string key = checkedKey(what, path);  // an effect is checked for more than music
  if (auto found = checked_.find(key); found != checked_.end()) return found->second;
  // Still downloading: the page's player waits for it, and arrived() checks it then.
  if (hoAudioComing(path.c_str())) {
    awaited_[path] = what;
    return true;
  }
  const std::string problem = webSoundProblem(path, std::string(what) == "effect");
  if (!problem.empty()) messages_(std::string("cannot load ") + what + " \"" + path + "\": " + problem);
  return checked_[key] = problem.empty();
}

bool WebSound::arrived(const std::string& path) {
  const auto found = awaited_.find(path);
  if (found == awaited_.end()) {
    // Not asked for while it came: playable unless a check of it, as music or as an effect, failed.
    for (const char* what : {"music", "effect"})
      if (const auto checked = checked_.find(checkedKey(what, path)); checked != checked_.end() && !checked->second)
        return false;
    return true;
  }
  const char* what = found->second;
  awaited_.erase(found);
  return playable(path, what);
}

void WebSound::playMusic(const std::string& path, bool loop) {
  if (playable(path, "music")) hoAudioPlayMusic(path.c_str(), loop ? 1 : 0);
}
void WebSound::stopMusic(bool releaseData) { hoAudioStopMusic(releaseData ? 1 : 0); }
void WebSound::pauseMusic() { hoAudioPauseMusic(); }
void WebSound::resumeMusic() { hoAudioResumeMusic(); }
void WebSound::playEffect(const std::string& path) {
  if (playable(path, "effect")) hoAudioPlayEffect(path.c_str());
}
void WebSound::stopAllEffects() { hoAudioStopEffects(); }
void WebSound::resumeAllEffects() { hoAudioResumeEffects(); }

}  // namespace engine
