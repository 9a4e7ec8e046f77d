#pragma once
// The functions web_backend.js gives the C++ side: the WebGL drawing (web_gl.js) and the Web Audio player
// (web_audio.js) that web_engine.js made on the page's bridge, and the browser's window.

#include <cstdint>

extern "C" {
// 1 when the texture was made, 2 when it was not because the context is lost, 0 when it cannot be made.
int hoGlTexture(std::uint32_t id, int width, int height, const std::uint8_t* rgba);
void hoGlDeleteTexture(std::uint32_t id);
void hoGlForgetTextures();
int hoGlDraw(float frameWidth, float frameHeight, float scale, float offsetX, float offsetY, int pixelWidth,
             int pixelHeight, const void* vertices, int vertexCount, const void* runs, int runCount);
void hoAudioPlayMusic(const char* path, int loop);
void hoAudioStopMusic(int releaseData);
void hoAudioPauseMusic();
void hoAudioResumeMusic();
void hoAudioPlayEffect(const char* path);
void hoAudioStopEffects();
void hoAudioResumeEffects();
int hoAudioComing(const char* path);  // 1 while the page is still downloading the sound file at `path`
int hoOpenTab(const char* url);       // 0 when the browser refused the address
}
