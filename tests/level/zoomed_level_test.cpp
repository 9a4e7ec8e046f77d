// A level played zoomed in: taps go through the view to the scene point under them, so finds and misses are
// those of the same spot at 1x; pinches and drags move the view and never cost a miss; the panel, the hint button
// and the side menu answer the same at every zoom; boards, popups and leaving bring the view back to 1x.

#include <cmath>

#include "content/level_content.h"
#include "engine/scene_view.h"
#include "engine/view_gestures.h"
#include "level/level_fixture.h"

namespace {

using engine::TouchPhase;
using engine::TouchSource;

// The frames a lone finger is held back: the wait, in whole frames.
int ViewGesturesWait() { return static_cast<int>(std::ceil(engine::ViewGestures::kTapWait * 60 - 1e-6)); }

class ZoomedLevel : public LevelFixture {
 protected:
  engine::SceneView& view() const { return *level().sceneView(); }

  // The view at `zoom` centred (as far as the edges allow) on a scene point, as a script's `view` does.
  void showAt(float zoom, engine::Vec2 sceneCentre) {
    game->engine.input().pushViewRequest({engine::ViewRequest::Kind::Show, zoom, sceneCentre});
    frames(1);
  }
  void finger(TouchPhase phase, engine::Vec2 window, int id = 0) {
    game->engine.input().pushTouch(phase, id, game->toView(window), TouchSource::TouchScreen);
  }
  // A finger's tap: down, then up after `heldFrames` frames, then a frame for the game to see it lift.
  void fingerTap(engine::Vec2 window, int heldFrames = 2) {
    finger(TouchPhase::Began, window);
    frames(heldFrames);
    finger(TouchPhase::Ended, window);
    frames(1);
  }
  // Two fingers around `middle`, `from` apart, spread to `to` apart over ten frames, then lifted.
  void pinch(engine::Vec2 middle, float from, float to) {
    auto both = [&](TouchPhase phase, float spread) {
      finger(phase, {middle.x - spread / 2, middle.y}, 0);
      finger(phase, {middle.x + spread / 2, middle.y}, 1);
    };
    both(TouchPhase::Began, from);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
      both(TouchPhase::Moved, from + (to - from) * static_cast<float>(i) / 10);
      frames(1);
    }
    both(TouchPhase::Ended, to);
    frames(1);
  }
  engine::Rect objectBox(int k) const { return level().objects[static_cast<std::size_t>(k - 1)]->boundingBox(); }
  // A scene point just right of object k's box that no other object, button or the panel covers at 1x.
  engine::Vec2 besideObject(int k) const {
    const engine::Rect box = objectBox(k);
    for (float dx = 3; dx < 60; dx += 3) {
      for (float y : {(box.minY + box.maxY) / 2, box.minY + 4, box.maxY - 4}) {
        const engine::Vec2 p{box.maxX + dx, y};
        bool covered = level().panel->boundingBox().contains(p) || level().hintButton->boundingBox().contains(p);
        for (const engine::Sprite* object : level().objects) covered = covered || object->boundingBox().contains(p);
        if (!covered) return p;
      }
    }
    ADD_FAILURE() << "nothing beside object " << k;
    return {};
  }
};

struct ZoomCase {
  float zoom;
  TouchSource source;
};

class ZoomedTap : public ZoomedLevel, public ::testing::WithParamInterface<ZoomCase> {
 protected:
  void tapAt(engine::Vec2 window) {
    if (GetParam().source == TouchSource::TouchScreen)
      fingerTap(window);
    else
      tap(window);
  }
};

// Object 3 and the spot beside it, each seen through the view at the zoom of the case: the finger lands where the
// player sees the thing, and the outcome is that of the same scene point at 1x.
TEST_P(ZoomedTap, ATapOnAnObjectFindsItAndATapBesideItMissesAtEveryZoom) {
  start(1);
  const engine::Vec2 centre = objectCentre(3);
  const engine::Vec2 beside = besideObject(3);
  showAt(GetParam().zoom, centre);
  EXPECT_FLOAT_EQ(view().zoom(), GetParam().zoom);

  tapAt(view().toWindow(beside));
  EXPECT_EQ(level().levelScore, -5);
  EXPECT_EQ(level().objectState[2], HiddenObjectLevel::kHidden);
  ASSERT_NE(level().minusFiveLabel, nullptr);
  // The label goes to the scene point, and zooms with the scene.
  EXPECT_NEAR(level().minusFiveLabel->position().x, beside.x, 0.01);
  EXPECT_EQ(level().minusFiveLabel->drawnThrough(), &view());

  tapAt(view().toWindow(centre));
  EXPECT_EQ(level().objectState[2], HiddenObjectLevel::kFound);
  EXPECT_EQ(level().levelScore, 5);
  EXPECT_EQ(level().firstFiveFound, 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedTap,
                         ::testing::Values(ZoomCase{1, TouchSource::Pointer}, ZoomCase{2, TouchSource::Pointer},
                                           ZoomCase{3, TouchSource::Pointer}, ZoomCase{1, TouchSource::TouchScreen},
                                           ZoomCase{2, TouchSource::TouchScreen},
                                           ZoomCase{3, TouchSource::TouchScreen}));

TEST_F(ZoomedLevel, AtTwiceTheZoomTheSceneIsDrawnTwiceAsBigAndThePanelAsItWas) {
  start(1);
  const engine::Rect object = level().objects[0]->worldBoundingBox();
  const engine::Rect panel = level().panel->worldBoundingBox();
  showAt(2, objectCentre(1));
  const engine::Rect zoomedObject = level().objects[0]->worldBoundingBox();
  EXPECT_NEAR(zoomedObject.width(), object.width() * 2, 0.01);
  EXPECT_NEAR(zoomedObject.height(), object.height() * 2, 0.01);
  EXPECT_NEAR(level().background->worldBoundingBox().width(), 2048, 0.01);
  EXPECT_EQ(level().panel->worldBoundingBox(), panel);
  EXPECT_EQ(level().hintButton->worldBoundingBox(), level().hintButton->boundingBox());
}

// A pinch over scenery, and a one-finger drag once zoomed: the view moves, the game sees no touch at all.
TEST_F(ZoomedLevel, APinchAndADragOverEmptySceneCostNothing) {
  start(1);
  const engine::Vec2 spot = emptySpot();
  pinch(spot, 60, 180);
  EXPECT_FLOAT_EQ(view().zoom(), 3);
  EXPECT_EQ(level().levelScore, 0);
  EXPECT_EQ(level().minusFiveLabel, nullptr);
  EXPECT_EQ(game->countLogLines("faluse no objects found"), 0);

  const engine::Vec2 before = view().centre();
  finger(TouchPhase::Began, {500, 400});
  frames(1);
  for (int i = 1; i <= 6; ++i) {
    finger(TouchPhase::Moved, {500.0f - 20.0f * static_cast<float>(i), 400});
    frames(1);
  }
  finger(TouchPhase::Ended, {380, 400});
  frames(ViewGesturesWait() + 2);
  EXPECT_NEAR(view().centre().x, before.x + 120.0f / 3, 0.01);  // the scene followed the finger
  EXPECT_EQ(level().levelScore, 0);
  EXPECT_EQ(level().minusFiveLabel, nullptr);

  // Pinched back in, to 1x, it costs nothing either.
  pinch(spot, 200, 40);
  EXPECT_TRUE(view().isAtRest());
  EXPECT_EQ(level().levelScore, 0);
}

// The second finger of a pinch may land a few frames after the first: the first is held back meanwhile.
TEST_F(ZoomedLevel, ASecondFingerWithinTheWaitMakesAPinchNotAMiss) {
  start(1);
  const engine::Vec2 spot = emptySpot();
  finger(TouchPhase::Began, spot, 0);
  frames(3);
  EXPECT_EQ(level().levelScore, 0);
  finger(TouchPhase::Began, {spot.x + 40, spot.y}, 1);
  frames(1);
  finger(TouchPhase::Moved, {spot.x + 120, spot.y}, 1);
  frames(10);
  finger(TouchPhase::Ended, spot, 0);
  finger(TouchPhase::Ended, {spot.x + 120, spot.y}, 1);
  frames(2);
  EXPECT_NEAR(view().zoom(), 3, 0.01);
  EXPECT_EQ(level().levelScore, 0);
  EXPECT_EQ(level().minusFiveLabel, nullptr);
}

// A finger left alone is a tap once the wait is over, even before it lifts: it is judged where it landed.
TEST_F(ZoomedLevel, AHeldFingerIsATapOnceTheWaitIsOver) {
  start(1);
  const engine::Vec2 spot = emptySpot();
  finger(TouchPhase::Began, spot);
  frames(ViewGesturesWait() - 1);
  EXPECT_EQ(level().levelScore, 0);
  frames(1);
  EXPECT_EQ(level().levelScore, -5);
  finger(TouchPhase::Ended, spot);
  frames(1);
  EXPECT_EQ(level().levelScore, -5);
}

TEST_F(ZoomedLevel, ThePanelTheHintButtonAndTheSideMenuAnswerAtOnceAndAlikeAtEveryZoom) {
  for (float zoom : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(zoom);
    start(1);
    showAt(zoom, {900, 700});
    // The hint button: a hint used on the frame the finger lands, whatever the zoom.
    finger(TouchPhase::Began, centreOf(*level().hintButton));
    frames(1);
    EXPECT_EQ(HINTS, 2);
    EXPECT_EQ(level().hintsLabel->text(), "2");
    finger(TouchPhase::Ended, centreOf(*level().hintButton));
    frames(1);
    // The panel: nothing, no miss.
    fingerTap(centreOf(*level().panel));
    EXPECT_EQ(level().levelScore, 0);
    // The side menu's setting button unfolds the column on the frame the finger lifts.
    finger(TouchPhase::Began, level().settingItem->position());
    frames(1);
    finger(TouchPhase::Ended, level().settingItem->position());
    frames(1);
    EXPECT_FALSE(level().menuFolded);
    EXPECT_EQ(level().levelScore, 0);
  }
}

TEST_F(ZoomedLevel, AHintUsedWhileZoomedBringsItsMarkIntoView) {
  start(1);
  const engine::Rect marked = objectBox(1);
  // Zoomed on the corner of the scene farthest from the object the hint will mark.
  const engine::Vec2 far{marked.minX > 512 ? 0.0f : 1024.0f, marked.minY > 384 ? 0.0f : 768.0f};
  showAt(3, far);
  const engine::Rect shown = view().shownPart();
  ASSERT_FALSE(shown.contains({marked.minX, marked.minY}) && shown.contains({marked.maxX, marked.maxY}));
  tapOn(*level().hintButton);
  EXPECT_FLOAT_EQ(view().zoom(), 3);
  const engine::Rect now = view().shownPart();
  EXPECT_TRUE(now.contains({marked.minX, marked.minY}) && now.contains({marked.maxX, marked.maxY}));
}

TEST_F(ZoomedLevel, APopupABoardAndLeavingBringTheViewBackToOneX) {
  start(1);
  unfoldSideMenu();
  showAt(2, objectCentre(1));
  tapItem(*level().pauseItem);
  EXPECT_TRUE(view().isAtRest());
  // While the popup is up, neither fingers nor the wheel move the view.
  game->engine.input().pushViewRequest({engine::ViewRequest::Kind::ZoomAt, 3, {512, 384}});
  pinch({500, 400}, 60, 180);
  EXPECT_TRUE(view().isAtRest());
  tapItem(*level().popupItem1);  // resume
  showAt(2.5f, objectCentre(2));
  EXPECT_FLOAT_EQ(view().zoom(), 2.5f);

  showBoard(false);
  EXPECT_TRUE(view().isAtRest());

  start(1);
  showAt(3, objectCentre(1));
  game->back();
  frames(1);
  ASSERT_NE(runningLevel(), nullptr);  // replaced on the next frame
  EXPECT_TRUE(view().isAtRest());
}

// The mouse wheel zooms at the pointer: the scene point under it stays there.
TEST_F(ZoomedLevel, TheWheelZoomsAtThePointerAndTheViewNeverShowsPastTheScene) {
  start(1);
  const engine::Vec2 pointer{300, 500};
  game->engine.input().pushViewRequest({engine::ViewRequest::Kind::ZoomAt, 2, game->toView(pointer)});
  frames(1);
  EXPECT_NEAR(view().zoom(), 1.5625, 1e-4);
  EXPECT_NEAR(view().toWindow(pointer).x, pointer.x, 0.01);
  EXPECT_NEAR(view().toWindow(pointer).y, pointer.y, 0.01);
  // The picture dragged far left and down (view points, y down): the scene's right and top edges stop it.
  game->engine.input().pushViewRequest({engine::ViewRequest::Kind::PanBy, 1, {-5000, 5000}});
  frames(1);
  const engine::Rect shown = view().shownPart();
  EXPECT_NEAR(shown.maxX, 1024, 0.01);
  EXPECT_NEAR(shown.maxY, 768, 0.01);
  EXPECT_NEAR(shown.width(), 1024 / view().zoom(), 0.01);
}

}  // namespace

namespace {

// The panel answers first only while zoomed; that keeps play at 1x as it was only because no object of any level
// lies under the panel.
TEST_F(ZoomedLevel, NoObjectLiesUnderThePanelAndZoomedThePanelCoversTheScene) {
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    start(n);
    const engine::Rect panel = level().panel->boundingBox();
    for (const engine::Sprite* object : level().objects) EXPECT_GT(object->boundingBox().minY, panel.maxY);
  }
  start(1);
  // Object 1 zoomed three times, its lower part slid under the panel: a tap there, on the panel, is nothing.
  const engine::Rect box = objectBox(1);
  // The window's bottom edge shows the scene 10 points below the object (the view's half height at 3x is 128).
  showAt(3, {(box.minX + box.maxX) / 2, box.minY - 10 + 128});
  const engine::Vec2 underPanel = view().toWindow({(box.minX + box.maxX) / 2, box.minY + 2});
  ASSERT_LT(underPanel.y, level().panel->boundingBox().maxY);
  tap(underPanel);
  EXPECT_EQ(level().objectState[0], HiddenObjectLevel::kHidden);
  EXPECT_EQ(level().levelScore, 0);
}

}  // namespace
