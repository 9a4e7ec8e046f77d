// Memory: the resident size after visiting all nine levels, its growth over a hundred more visits, and the
// texture memory the cache holds against what the screen on show uses.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_set>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "levelselect/level_selection.h"

namespace bench {

namespace {

constexpr double kSettleSeconds = 2.0;
constexpr int kMoreVisits = 100;
constexpr double kMiB = 1024.0 * 1024.0;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) * 1024.0;
  return 0;
}

// Bytes of the textures the running scene's nodes show or may show: pictures once each, text by its size.
double sceneTextureBytes(engine::Engine& engine) {
  std::unordered_set<const engine::Texture*> seen;
  double bytes = 0;
  auto picture = [&](const engine::TextureHandle& t) {
    if (t && seen.insert(t.get()).second) bytes += 4.0 * t->width * t->height;
  };
  auto visit = [&](auto& self, const engine::Node& node) -> void {
    if (const auto* s = dynamic_cast<const engine::Sprite*>(&node)) picture(s->texture());
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
      if (item->normalImage()) picture(item->normalImage()->texture());
      if (item->selectedImage()) picture(item->selectedImage()->texture());
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->text().empty())
      bytes += 4.0 * label->contentSize().width * label->contentSize().height;
    if (const auto* effect = dynamic_cast<const engine::ParticleSystem*>(&node); effect && effect->isValid())
      if (const auto* d = engine.particleDescription(effect->fileName()))
        picture(engine.textureCache().load(d->texture));
    for (const auto& child : node.children()) self(self, *child);
  };
  if (const engine::Scene* scene = engine.director().runningScene()) visit(visit, *scene);
  return bytes;
}

// Bytes the allocator has handed out and not had back, mapped blocks included, over every thread's arena.
double heapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

struct VisitReadings {
  double peakAfterNine = 0, rssAfterNine = 0, rssAfterMore = 0, peakAfterMore = 0;
  double heapAfterNine = 0, heapAfterMore = 0, keptAfterNine = 0, keptAfterMore = 0;
  double worstHeldRatio = 0, mostKept = 0;
  std::string worstScreen, mostKeptScreen;
  std::string drawnBy;

  // The heap's growth from after the first nine visits to after the hundred more, the kept pictures' pixels apart.
  double growthMiB() const {
    return ((heapAfterMore - keptAfterMore) - (heapAfterNine - keptAfterNine)) / kMiB;
  }
};

// All nine levels, then a hundred more visits, each to the level and back to level selection; false with the
// reason when a visit failed or SDL has no display.
bool visitLevels(const engine::TextureLoading& loading, VisitReadings& r, std::string& error) {
  // The peak so far belongs to what ran before: start it again from what is resident now.
  std::ofstream("/proc/self/clear_refs") << "5";
  auto session = SdlSession::open(error, false);
  if (!session) return false;
  session->engine.textureCache().setLoading(loading);
  r.drawnBy = builtFor(*session->sdl);
  GameDriver& d = session->driver;
  auto checkHeld = [&] {
    const double used = sceneTextureBytes(session->engine);
    const double held = static_cast<double>(session->engine.textureCache().bytesHeld());
    if (used > 0 && held / used > r.worstHeldRatio) {
      r.worstHeldRatio = held / used;
      r.worstScreen = std::string(d.screen() ? d.screen()->className() : "none");
    }
    const double kept = static_cast<double>(session->engine.textureCache().bytesKept());
    if (kept > r.mostKept) {
      r.mostKept = kept;
      r.mostKeptScreen = std::string(d.screen() ? d.screen()->className() : "none");
    }
  };
  auto visit = [&](int n) {
    HiddenObjectLevel* level = openLevel(d, n);
    if (!level) return false;
    d.seconds(1.0);
    checkHeld();
    d.back();
    if (!d.waitFor<LevelScene>()) return false;
    d.frame();
    checkHeld();
    return true;
  };
  d.start(LevelScene::scene(session->engine));
  for (int n = 1; n <= 9; ++n)
    if (!visit(n)) {
      error = "a level visit failed";
      return false;
    }
  // Both readings are taken on level selection 2 s after the last visit, when no decode is under way and the level's
  // pictures are given back.
  d.seconds(kSettleSeconds);
  r.peakAfterNine = statusBytes("VmHWM");
  r.rssAfterNine = statusBytes("VmRSS");
  r.heapAfterNine = heapBytes();
  r.keptAfterNine = static_cast<double>(session->engine.textureCache().bytesKept());
  for (int i = 0; i < kMoreVisits; ++i)
    if (!visit(i % 9 + 1)) {
      error = "a level visit failed";
      return false;
    }
  d.seconds(kSettleSeconds);
  r.rssAfterMore = statusBytes("VmRSS");
  r.heapAfterMore = heapBytes();
  r.keptAfterMore = static_cast<double>(session->engine.textureCache().bytesKept());
  r.peakAfterMore = statusBytes("VmHWM");
  return true;
}

void BM_MemoryOverVisits(benchmark::State& state) {
  VisitReadings game, unkept;
  // Kept pictures, as the game keeps them, are the figures of 8b to 8d. The heap they take depends on how far
  // each one's decode and upload had gone when the heap is read (none yet, decoded on a worker, decoded on the game
  // thread, or uploaded with the backend's copies), which the decode threads' timing decides: the same hundred
  // visits gave from -3 to +6 MiB. The growth of 8a is therefore taken on a second game that keeps none (their
  // bytes are bounded by 8d), with the same decode threads; the first game's reading is in its note.
  engine::TextureLoading noneKept = kGameLoading;
  noneKept.keptBytes = 0;
  for (auto _ : state) {
    std::string error;
    if (!visitLevels(kGameLoading, game, error) || !visitLevels(noneKept, unkept, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  const double growth = unkept.growthMiB();
  state.counters["peak_MiB"] = game.peakAfterNine / kMiB;
  state.counters["growth_MiB"] = growth;
  state.counters["growth_kept_MiB"] = game.growthMiB();
  state.counters["held_over_used"] = game.worstHeldRatio;
  char note[320];
  std::snprintf(note, sizeof note,
                "no pictures kept: heap in use (mallinfo2) %.1f then %.1f MiB, resident %.1f then %.1f MiB; with the "
                "game's kept pictures: %+.2f MiB (heap %.1f then %.1f MiB, of which kept pictures %.1f then %.1f)",
                unkept.heapAfterNine / kMiB, unkept.heapAfterMore / kMiB, unkept.rssAfterNine / kMiB,
                unkept.rssAfterMore / kMiB, game.growthMiB(), game.heapAfterNine / kMiB, game.heapAfterMore / kMiB,
                game.keptAfterNine / kMiB, game.keptAfterMore / kMiB);
  figures().set("8a", {"heap growth over 100 more level visits, no pictures kept", growth, "MiB", atMost(1), note,
                       true, unkept.drawnBy});
  std::snprintf(note, sizeof note, "resident %.1f MiB, after 100 more visits %.1f MiB (peak %.1f)",
                game.rssAfterNine / kMiB, game.rssAfterMore / kMiB, game.peakAfterMore / kMiB);
  figures().set("8b", {"peak resident size after all nine levels", game.peakAfterNine / kMiB, "MiB", reported(), note,
                       true, game.drawnBy});
  figures().set("8c", {"texture bytes held / used by the running screen", game.worstHeldRatio, "", atMost(1.25),
                       "worst on " + game.worstScreen + "; kept pictures not counted (8d)", true, game.drawnBy});
  const double bound = static_cast<double>(kGameLoading.keptBytes);
  std::snprintf(note, sizeof note, "most on %s; the pictures of the screens reachable without a fade, within %.0f MiB",
                game.mostKeptScreen.c_str(), bound / kMiB);
  figures().set("8d", {"pictures kept decoded for screens shown without a fade", game.mostKept / kMiB, "MiB",
                       atMost(bound / kMiB), note, true, game.drawnBy});
}
BENCHMARK(BM_MemoryOverVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
