/*
 * Plays music and effects through SDL_mixer, loading a file the first time it is asked for and
 * keeping it by path. Each play call goes through a lookup that returns the kept object, gives up
 * at once on a path that failed before, or checks and decodes the file. The public calls do
 * nothing unless the constructor got the device open.
 */
#include "engine/backend/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "engine/backend/mp3_length.h"
#include "engine/backend/sound_file_check.h"
#include "engine/file_access.h"

namespace engine {

namespace {
constexpr const char* kCutShort = "the file is shorter than its header says (cut short)";
}  // namespace

SdlSound::SdlSound(MessageSink messages) : messages_(std::move(messages)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    messages_(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return;
  }
  // SDL would play a WAV file that was cut short up to the cut; refused instead, it is reported like any other
  // file that will not load, and the game stays silent rather than playing half a sound.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  Mix_Init(MIX_INIT_MP3);
  // A failure here undoes both earlier initialisations on the spot, because the destructor returns
  // early while open_ is false.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    messages_(std::string("no audio device, the game runs silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // At most sixteen effects sound together.
  Mix_AllocateChannels(16);
  open_ = true;
}

// Playback stops first, then the maps are emptied by hand: left to member destruction, the music
// and chunks would be freed only after SDL_mixer had shut down.
SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  music_.clear();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The insert succeeds only for a path not yet in failed_, so a repeat is silent. Music and effects
// share the set: a path that failed as one is not tried as the other.
void SdlSound::reportOnce(const std::string& path, const char* what, const std::string& why) {
  if (failed_.insert(path).second) messages_(std::string("cannot load ") + what + " \"" + path + "\": " + why);
}

Mix_Music* SdlSound::music(const std::string& path) {
  if (auto found = music_.find(path); found != music_.end()) return found->second.get();
  if (failed_.contains(path)) return nullptr;
  if (const std::string why = soundFileProblem(path); !why.empty()) {
    reportOnce(path, "music", why);
    return nullptr;
  }
  if (isCutShortMp3(path)) {
    reportOnce(path, "music", kCutShort);
    return nullptr;
  }
  Mix_Music* loaded = Mix_LoadMUS(path.c_str());
  if (!loaded) {
    reportOnce(path, "music", Mix_GetError());
    return nullptr;
  }
  return music_.emplace(path, loaded).first->second.get();
}

Mix_Chunk* SdlSound::effect(const std::string& path) {
  if (auto found = effects_.find(path); found != effects_.end()) return found->second.get();
  if (failed_.contains(path)) return nullptr;
  // Read once: the decoder gets the very bytes that were checked, whatever happens to the file meanwhile.
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (std::string why = soundFileProblem(path);
      !why.empty() || !readRegularFile(path, kLargestSoundFile, bytes, error)) {
    reportOnce(path, "effect", why.empty() ? error : why);
    return nullptr;
  }
  if (const std::string why = effectProblem(bytes); !why.empty()) {
    reportOnce(path, "effect", why);
    return nullptr;
  }
  if (isCutShortMp3(path)) {
    reportOnce(path, "effect", kCutShort);
    return nullptr;
  }
  // The final 1 makes SDL_mixer close the reader itself; the chunk holds decoded sound, so bytes
  // may go when the function returns.
  Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) {
    reportOnce(path, "effect", Mix_GetError());
    return nullptr;
  }
  return effects_.emplace(path, loaded).first->second.get();
}

// When the file will not load, whatever was playing carries on and playing_ still names it.
void SdlSound::playMusic(const std::string& path, bool loop) {
  if (!open_) return;
  if (Mix_Music* m = music(path)) {
    // SDL_mixer counts plays: 1 is once, -1 for ever.
    Mix_PlayMusic(m, loop ? -1 : 1);
    playing_ = path;
  }
}

// Without releaseData playing_ is kept, so a later call with it can still free that music. Only
// the last file played is freed; playing it again loads it anew.
void SdlSound::stopMusic(bool releaseData) {
  if (!open_) return;
  Mix_HaltMusic();
  if (!releaseData || playing_.empty()) return;
  music_.erase(playing_);
  playing_.clear();
}

void SdlSound::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlSound::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

void SdlSound::playEffect(const std::string& path) {
  if (!open_) return;
  // Channel -1 takes the first free one; with all sixteen busy the effect is dropped.
  if (Mix_Chunk* c = effect(path)) Mix_PlayChannel(-1, c, 0);
}

void SdlSound::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlSound::resumeAllEffects() {
  if (open_) Mix_Resume(-1);
}

}  // namespace engine
