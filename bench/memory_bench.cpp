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

// Bytes the allocator has handed out and not had back, mapped blocks included.
double heapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_MemoryOverVisits(benchmark::State& state) {
  double peakAfterNine = 0, rssAfterNine = 0, rssAfterMore = 0, peakAfterMore = 0, worstHeldRatio = 0;
  double heapAfterNine = 0, heapAfterMore = 0, mostKept = 0, keptAfterNine = 0, keptAfterMore = 0;
  std::string worstScreen, mostKeptScreen;
  for (auto _ : state) {
    // The peak so far belongs to the benchmarks run before this one: start it again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    std::string error;
    auto session = SdlSession::open(error, false);
    if (!session) {
      state.SkipWithError(error.c_str());
      return;
    }
    GameDriver& d = session->driver;
    auto checkHeld = [&] {
      const double used = sceneTextureBytes(session->engine);
      const double held = static_cast<double>(session->engine.textureCache().bytesHeld());
      if (used > 0 && held / used > worstHeldRatio) {
        worstHeldRatio = held / used;
        worstScreen = std::string(d.screen() ? d.screen()->className() : "none");
      }
      const double kept = static_cast<double>(session->engine.textureCache().bytesKept());
      if (kept > mostKept) {
        mostKept = kept;
        mostKeptScreen = std::string(d.screen() ? d.screen()->className() : "none");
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
        state.SkipWithError("a level visit failed");
        return;
      }
    // The pictures decoded ahead are uploaded one a frame, and an uploaded one holds more than a decoded one (the
    // backend's blending and sampling copies): both figures are taken once every decoded picture is uploaded, so
    // that they compare the same state rather than how far the uploads had gone.
    d.seconds(kSettleSeconds);
    peakAfterNine = statusBytes("VmHWM");
    rssAfterNine = statusBytes("VmRSS");
    heapAfterNine = heapBytes();
    keptAfterNine = static_cast<double>(session->engine.textureCache().bytesKept());
    for (int i = 0; i < kMoreVisits; ++i)
      if (!visit(i % 9 + 1)) {
        state.SkipWithError("a level visit failed");
        return;
      }
    d.seconds(kSettleSeconds);
    rssAfterMore = statusBytes("VmRSS");
    heapAfterMore = heapBytes();
    keptAfterMore = static_cast<double>(session->engine.textureCache().bytesKept());
    peakAfterMore = statusBytes("VmHWM");
  }
  // The heap, not the resident size: what the pages of earlier cases left resident does not count. The pictures
  // kept for screens shown without a fade fill up to their bound (8d) over the first visits; they are not growth.
  const double growth = ((heapAfterMore - keptAfterMore) - (heapAfterNine - keptAfterNine)) / kMiB;
  state.counters["peak_MiB"] = peakAfterNine / kMiB;
  state.counters["growth_MiB"] = growth;
  state.counters["held_over_used"] = worstHeldRatio;
  char note[256];
  std::snprintf(note, sizeof note,
                "heap in use (mallinfo2) %.1f then %.1f MiB, of which kept pictures %.1f then %.1f; resident %.1f then "
                "%.1f MiB; peak %.1f then %.1f MiB",
                heapAfterNine / kMiB, heapAfterMore / kMiB, keptAfterNine / kMiB, keptAfterMore / kMiB,
                rssAfterNine / kMiB, rssAfterMore / kMiB, peakAfterNine / kMiB, peakAfterMore / kMiB);
  figures().set("8a", {"heap growth over 100 more level visits, kept pictures apart", growth, "MiB", "<= 1",
                       atMost(growth, 1), note});
  figures().set("8b", {"peak resident size after all nine levels", peakAfterNine / kMiB, "MiB", "(reported)", true,
                       std::string("SDL software renderer, ") + std::getenv("SDL_VIDEODRIVER") + " video driver"});
  figures().set("8c", {"texture bytes held / used by the running screen", worstHeldRatio, "", "<= 1.25",
                       atMost(worstHeldRatio, 1.25), "worst on " + worstScreen + "; kept pictures not counted (8d)"});
  const double bound = static_cast<double>(kGameLoading.keptBytes);
  std::snprintf(note, sizeof note, "most on %s; the pictures of the screens reachable without a fade, within %.0f MiB",
                mostKeptScreen.c_str(), bound / kMiB);
  figures().set("8d", {"pictures kept decoded for screens shown without a fade", mostKept / kMiB, "MiB", "<= 40",
                       atMost(mostKept, bound), note});
}
BENCHMARK(BM_MemoryOverVisits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
