/*
 * Gives the sound switch and hint count their single definitions.
 */
#include "shell/globals.h"

int MUSIC = 1;
int HINTS = 0;
