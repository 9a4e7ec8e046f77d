#pragma once
// The only game state that outlives a screen. Both start fresh with every run of the program: nothing is saved.

// The sound switch: 1 = sound on, any other value = off. Set by a level's sound button.
extern int MUSIC;
// Hints left in the level being played: 3 whenever a level scene is built, one less for each hint given.
extern int HINTS;
