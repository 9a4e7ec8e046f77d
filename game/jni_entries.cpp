// The JNI exports of the game's library. The host's renderer class is org.hiddenobjects.game.GameRenderer
// (java/org/hiddenobjects/game/GameRenderer.java).

#include <jni.h>

#include "game/headless_host.h"
#include "game/native_entries.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  (void)reserved;
  rememberJavaVM(vm);
  return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL Java_org_hiddenobjects_game_GameRenderer_nativeInit(JNIEnv* env, jclass renderer,
                                                                                      jint width, jint height) {
  (void)env;
  (void)renderer;
  if (!gameEngine()) installGameEngine(&headlessHostEngine());
  nativeInit(width, height);
}
