// What the game can reach outside itself: links open only web addresses and never through a shell, asset names
// stay inside the asset folder that the settings name, and scripts and recordings are read and written only
// where the player said.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/link_opener.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "reliability/damaged_folder.h"
#include "reliability/program_in_folder.h"
#include "support/headless_game.h"
#include "support/test_files.h"
#include "support/test_pictures.h"

namespace {

namespace fs = std::filesystem;

// Each of these would hand something other than a web page to the desktop, or hand the opener text that a
// shell script on the way (xdg-open) could take for more than an address.
TEST(Links, OnlyPlainWebAddressesAreEverOpened) {
  const std::string refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "data:text/html,<script>alert(1)</script>",
      "ftp://example.org/",
      "mailto:someone@example.org",
      "ssh://example.org",
      "/usr/bin/xterm",
      "xterm -e sh",
      "https://example.org/$(reboot)",
      "https://example.org/`reboot`",
      "https://example.org/\"; reboot; \"",
      "https://example.org/a|sh",
      "https://example.org/<x>",
      "https://example.org/a\\b",
      "https://example.org/{a}",
      "https://example.org/\xc3\xa9",
      " https://example.org",
      "https://example.org\t",
      "https://",
      "http:///path-without-a-host",
      // What a browser refuses to open (it throws where the tab is opened).
      "http://example.com:99999/",
      "https://[::1",
      "http://a%00b/",
      "https://example.org/%zz",
      "http://[example.org]/",
      "http://:80/",
      "http://example.org:8o/",
      std::string("http://a\0b", 10),
  };
  for (const std::string& url : refused) EXPECT_FALSE(engine::isWebUrl(url)) << url;
  for (const char* url : {"https://example.org/more-games?from=game&lang=en#top", "http://example.org:8080/a_b-c.d~e/",
                          "http://[::1]:65535/", "https://player@example.org/a%20b", "http://127.0.0.1:9/more-games"})
    EXPECT_TRUE(engine::isWebUrl(url)) << url;

  std::vector<std::string> opened;
  std::vector<std::string> messages;
  engine::LinkOpener opener([&](const std::string& m) { messages.push_back(m); },
                            [&](const std::string& url) {
                              opened.push_back(url);
                              return true;
                            });
  for (const std::string& url : refused) {
    opener.setUrl("more", url);
    opener.open("more");
  }
  EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
  EXPECT_EQ(messages.size(), std::size(refused));
}

// A call of `name`: the name, not part of a longer identifier, then an opening parenthesis.
bool calls(const std::string& text, const std::string& name) {
  auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if (at > 0 && identifier(text[at - 1])) continue;
    std::size_t after = at + name.size();
    while (after < text.size() && text[after] == ' ') ++after;
    if (after < text.size() && text[after] == '(') return true;
  }
  return false;
}

// Nothing the game or its hosts are made of starts a process: the only way out is SDL's URL opener.
TEST(Links, NoSourceOfTheProgramStartsAProcessOrAShell) {
  const char* const starters[] = {"system", "popen",   "execl", "execlp", "execle",      "execv",
                                  "execvp", "execvpe", "fork",  "vfork",  "posix_spawn", "posix_spawnp"};
  int read = 0;
  for (const char* folder : {"engine", "shell", "menu", "levelselect", "level", "game", "host"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(HO_SOURCE_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = testing_support::readWholeFile(entry.path());
      for (const char* starter : starters) EXPECT_FALSE(calls(text, starter)) << entry.path() << " calls " << starter;
      ++read;
    }
  }
  EXPECT_GT(read, 50);
  EXPECT_TRUE(calls("x = std::system (\"ls\");", "system")) << "the search itself finds a call";
  EXPECT_FALSE(calls("filesystem(); mysystem();", "system"));
}

TEST(AssetFolder, NoAssetNameReachesOutsideIt) {
  testing_support::TestPictures outside;
  const fs::path folder = outside.folder() / "assets";
  fs::create_directories(folder);
  outside.write("secret.png", 4, 4);
  engine::HeadlessBackend backend;
  engine::Engine game(backend.roles(), engine::EngineConfig{.assetRoot = folder});
  game.log().setKeepLines(true);

  const std::string leaving[] = {
      "../secret.png",        "/etc/passwd",    (outside.folder() / "secret.png").string(), "..", ".", "",
      "sub/../../secret.png", "..\\secret.png", std::string("secret.png\0.txt", 15)};
  for (const std::string& name : leaving) {
    SCOPED_TRACE(name);
    EXPECT_EQ(game.assetPath(name), std::nullopt);
    EXPECT_EQ(game.textureCache().load(name), nullptr);
    EXPECT_EQ(game.particleDescription(name), nullptr);
    game.sound().playEffect(name);
    game.sound().playBackgroundMusic(name, false);
  }
  EXPECT_TRUE(backend.recorder.soundCalls().empty()) << "no sound name left the folder";
  EXPECT_EQ(backend.recorder.texturesCreated(), 0u);
  // Names that only look odd are still files in the folder.
  for (const std::string name : {"..png", "~secret.png", "a b.png", "-rf"})
    EXPECT_EQ(game.assetPath(name), folder / name) << name;
}

// The folder is a setting: pictures come from the one the engine was given, never from the working folder.
TEST(AssetFolder, PicturesComeFromTheFolderTheSettingNames) {
  testing_support::TestPictures chosen;
  chosen.write("PLAY.png", 7, 5);
  engine::HeadlessBackend backend;
  engine::Engine game(backend.roles(), engine::EngineConfig{.assetRoot = chosen.folder()});
  const auto sprite = engine::Sprite::create(game, "PLAY.png");
  EXPECT_EQ(sprite->contentSize(), (engine::Size{7, 5}));
  engine::Engine elsewhere(backend.roles(), engine::EngineConfig{.assetRoot = chosen.folder() / "nothing-here"});
  elsewhere.log().setKeepLines(true);
  EXPECT_EQ(engine::Sprite::create(elsewhere, "PLAY.png")->contentSize(), engine::Size{});
  EXPECT_EQ(elsewhere.log().lines().size(), 1u);
}

// A script is only read and a recording only written, each where the command line says; nothing else appears
// in the working folder or beside either file.
TEST(PlayerFiles, ScriptsAreOnlyReadAndRecordingsOnlyWrittenWhereAsked) {
  testing_support::TestPictures scratch;
  const fs::path work = scratch.folder() / "work", scripts = scratch.folder() / "scripts",
                 records = scratch.folder() / "records";
  for (const fs::path& p : {work, scripts, records}) fs::create_directories(p);
  const std::string script = "wait 0.1\ntap 693 255\nwait 0.1\nback\nquit\n";
  std::ofstream(scripts / "play.script") << script;
  const std::string assets = "--assets=" + testing_support::generatedAssets().string();

  EXPECT_EQ(runProgramIn(work, {"--headless", "--script", (scripts / "play.script").string(), "--trace", assets}), 0);
  EXPECT_EQ(runProgramIn(work, {"--script", (scripts / "play.script").string(), "--record",
                                (records / "session.script").string(), assets}),
            0);
  EXPECT_EQ(filesUnder(work), std::vector<std::string>{});
  EXPECT_EQ(filesUnder(scripts), std::vector<std::string>{"play.script"});
  EXPECT_EQ(testing_support::readWholeFile(scripts / "play.script"), script);
  EXPECT_EQ(filesUnder(records), std::vector<std::string>{"session.script"});
  EXPECT_FALSE(testing_support::readWholeFile(records / "session.script").empty());

  // A recording into a folder that does not exist fails and makes nothing, there or anywhere.
  EXPECT_NE(runProgramIn(work, {"--script", (scripts / "play.script").string(), "--record",
                                (records / "missing" / "session.script").string(), assets}),
            0);
  EXPECT_EQ(filesUnder(records), std::vector<std::string>{"session.script"});
  EXPECT_EQ(filesUnder(work), std::vector<std::string>{});
  // A script that is not there is not made.
  EXPECT_NE(runProgramIn(work, {"--headless", "--script", (scripts / "none.script").string(), assets}), 0);
  EXPECT_EQ(filesUnder(scripts), std::vector<std::string>{"play.script"});
}

}  // namespace
