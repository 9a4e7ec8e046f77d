#pragma once
// The nine levels' scenes. Each LevelSceneN is a thin entry point over HiddenObjectLevel with level N's content;
// the game builds them by number with buildLevelScene (level selection through its Level destination), and a
// restart builds the same level again.

#include <memory>

#include "shell/screen.h"
#include "engine/scene.h"
#include "level/hidden_object_level.h"

// create() builds level Level's layer (nothing when its set-up fails); scene() a new scene holding only it.
template <class Self, int Level>
class NumberedLevelScene : public Screen<Self, HiddenObjectLevel> {
 public:
  explicit NumberedLevelScene(engine::Engine& engine) : Screen<Self, HiddenObjectLevel>(engine, Level) {}
};

class LevelScene1 final : public NumberedLevelScene<LevelScene1, 1> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene2 final : public NumberedLevelScene<LevelScene2, 2> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene3 final : public NumberedLevelScene<LevelScene3, 3> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene4 final : public NumberedLevelScene<LevelScene4, 4> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene5 final : public NumberedLevelScene<LevelScene5, 5> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene6 final : public NumberedLevelScene<LevelScene6, 6> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene7 final : public NumberedLevelScene<LevelScene7, 7> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene8 final : public NumberedLevelScene<LevelScene8, 8> {
  using NumberedLevelScene::NumberedLevelScene;
};
class LevelScene9 final : public NumberedLevelScene<LevelScene9, 9> {
  using NumberedLevelScene::NumberedLevelScene;
};

// The scene of level `levelNumber` (1 to 9), built by that level's class; nothing for any other number.
std::unique_ptr<engine::Scene> buildLevelScene(engine::Engine& engine, int levelNumber);
