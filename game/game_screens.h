#pragma once
// The one place that knows every screen of the game: it sets the builder of each destination (destination.h),
// the main menu (HelloWorld), level selection (LevelScene) and the nine levels (LevelScene1 ... LevelScene9, by
// number). The application calls it when the game is launched; anything else that builds screens without the
// application (a test, a benchmark) calls it first. Calling it again changes nothing.

void registerGameScreens();
