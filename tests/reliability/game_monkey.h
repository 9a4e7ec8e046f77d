#pragma once
// A seeded player that never learned the rules: taps (on real buttons and objects, read from the scene tree,
// and anywhere else), several fingers at once, drags, back-key bursts, trips to the background, re-created
// surfaces, also in the middle of fades, over the game's real screens from the application object on.
// After every frame it checks the rules of play (RuleWatch); the same seed plays the same game.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/engine.h"
#include "reliability/remembering_backend.h"
#include "reliability/rule_watch.h"

class GameApplication;

struct MonkeyStats {
  std::uint64_t events = 0;
  std::uint64_t frames = 0;
  std::uint64_t gamesStarted = 0;  // a back key on the main menu ends a game; the monkey starts another
  std::uint64_t levels = 0;        // level scenes seen playing
  std::uint64_t completionBoards = 0;
  std::uint64_t gameOverBoards = 0;
  std::uint64_t pausePopups = 0;
  std::uint64_t homePopups = 0;
  std::uint64_t backgroundTrips = 0;
  std::uint64_t surfacesRecreated = 0;
  std::uint64_t eventsDuringFades = 0;
  std::uint64_t misses = 0;

  std::string summary() const;
};

class GameMonkey {
 public:
  // A game on a headless window of the given size over the asset folder.
  GameMonkey(std::uint64_t seed, std::filesystem::path assets, float width = 1024, float height = 768);
  ~GameMonkey();
  GameMonkey(const GameMonkey&) = delete;
  GameMonkey& operator=(const GameMonkey&) = delete;

  // Plays `events` more events. Returns "" when every rule held, else the broken rule with the seed, the
  // event's number and the events that led to it; or, before any event, that the asset folder is missing or
  // lacks some of the game's assets.
  std::string play(std::uint64_t events);
  const MonkeyStats& stats() const { return stats_; }

 private:
  struct Game;

  void startGame();
  void oneEvent();
  // Steps frames, checking the rules after each; false once a rule broke.
  bool frames(int count);
  void note(std::string what);

  void tapSomething();
  void tapTwiceInOneFrame();
  void fingers();
  void drag();
  void backBurst();
  void backgroundTrip();
  void recreateSurface();
  void countPopup();

  std::uint64_t seed_;
  std::filesystem::path assets_;
  float width_, height_;
  std::mt19937_64 random_;
  RememberingBackend::Memory pictures_;  // shared by the games, so it goes after them
  std::unique_ptr<Game> game_;
  RuleWatch rules_;
  MonkeyStats stats_;
  std::string broken_;
  std::uint64_t earlierMisses_ = 0;  // logged by the games already ended
  std::deque<std::string> recent_;   // the last events, for the failure report
  const void* lastPopupBoard_ = nullptr;
};
