// Test-only natives for NativeInitCheck: they read the state of the game that the JNI library runs, through
// the engine it installed. Linked against that library itself, so both see the same engine.

#include <jni.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/native_entries.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/scene.h"

// The game library's load hook, which this library links.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {
int foregroundNotifications = 0;

engine::Engine& game() { return *gameEngine(); }

jlong idOf(const void* object) { return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(object)); }
}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_hiddenobjects_game_NativeInitProbe_engineInstalled(JNIEnv*, jclass) {
  return gameEngine() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_hiddenobjects_game_NativeInitProbe_engineHasThisVM(JNIEnv* env, jclass) {
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) != JNI_OK) return JNI_FALSE;
  return game().javaVM() == vm ? JNI_TRUE : JNI_FALSE;
}

// What the load hook gives the virtual machine; calling it again hands the engine the same machine once more.
JNIEXPORT jint JNICALL Java_org_hiddenobjects_game_NativeInitProbe_loadHookVersion(JNIEnv* env, jclass) {
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) != JNI_OK) return -1;
  return JNI_OnLoad(vm, nullptr);
}

JNIEXPORT jlong JNICALL Java_org_hiddenobjects_game_NativeInitProbe_application(JNIEnv*, jclass) {
  return idOf(game().application());
}

JNIEXPORT jlong JNICALL Java_org_hiddenobjects_game_NativeInitProbe_runningScene(JNIEnv*, jclass) {
  return idOf(game().director().runningScene());
}

JNIEXPORT jstring JNICALL Java_org_hiddenobjects_game_NativeInitProbe_runningSceneClass(JNIEnv* env, jclass) {
  const engine::Scene* scene = game().director().runningScene();
  return env->NewStringUTF(scene ? std::string(scene->className()).c_str() : "");
}

// The main menu starts the music each time it is built (the sound is on at start), and nothing else does.
JNIEXPORT jint JNICALL Java_org_hiddenobjects_game_NativeInitProbe_menuMusicStarts(JNIEnv*, jclass) {
  const auto* sound = dynamic_cast<const engine::SoundRecorder*>(&game().backend().sound);
  if (!sound) return -1;
  jint starts = 0;
  for (const auto& call : sound->calls())
    if (call.what == "playMusic" && std::filesystem::path(call.path).filename() == "BGM.mp3") ++starts;
  return starts;
}

JNIEXPORT jfloatArray JNICALL Java_org_hiddenobjects_game_NativeInitProbe_viewFrameSize(JNIEnv* env, jclass) {
  const engine::Size size = game().sharedGLView().frameSize();
  const jfloat values[] = {size.width, size.height};
  jfloatArray result = env->NewFloatArray(2);
  env->SetFloatArrayRegion(result, 0, 2, values);
  return result;
}

// State-cache invalidations, shader reloads, primitive set-ups and GL default restorations, in that order.
JNIEXPORT jintArray JNICALL Java_org_hiddenobjects_game_NativeInitProbe_graphicsResets(JNIEnv* env, jclass) {
  const engine::GraphicsResets& resets = game().graphicsResets();
  const jint values[] = {resets.stateCacheInvalidated, resets.shadersReloaded, resets.primitivesInitialised,
                         resets.defaultsRestored};
  jintArray result = env->NewIntArray(4);
  env->SetIntArrayRegion(result, 0, 4, values);
  return result;
}

JNIEXPORT jlong JNICALL Java_org_hiddenobjects_game_NativeInitProbe_texturesCreated(JNIEnv*, jclass) {
  const auto* drawing = dynamic_cast<const engine::DrawingRecorder*>(&game().backend().drawing);
  return drawing ? static_cast<jlong>(drawing->texturesCreated()) : -1;
}

JNIEXPORT jlong JNICALL Java_org_hiddenobjects_game_NativeInitProbe_picturesCached(JNIEnv*, jclass) {
  return static_cast<jlong>(game().textureCache().textureCount());
}

JNIEXPORT void JNICALL Java_org_hiddenobjects_game_NativeInitProbe_countForegroundNotifications(JNIEnv*, jclass) {
  game().notifications().addObserver("event_come_to_foreground", [] { ++foregroundNotifications; });
}

JNIEXPORT jint JNICALL Java_org_hiddenobjects_game_NativeInitProbe_foregroundNotifications(JNIEnv*, jclass) {
  return foregroundNotifications;
}

}  // extern "C"
