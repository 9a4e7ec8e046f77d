#pragma once
// A misuse of the engine that would otherwise go on as a memory error stops the program in every build (an
// assert stops only a debug build), with one line on standard error saying what was misused and where.

namespace engine {

[[noreturn]] void stopOnMisuse(const char* what, const char* file, int line);

}  // namespace engine

#define ENGINE_REQUIRE(condition, what) ((condition) ? void(0) : ::engine::stopOnMisuse(what, __FILE__, __LINE__))
