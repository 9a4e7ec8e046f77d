#include "game/native_entries.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/headless_backend.h"
#include "engine/engine.h"

namespace {

// The library-load hook runs before the host has made an engine, or (in the desktop program) after.
TEST(NativeEntries, VirtualMachineReachesTheEngineWhicheverComesFirst) {
  int machineA = 0;
  int machineB = 0;
  engine::HeadlessBackend backend;
  engine::Engine first(backend.roles(), {});
  engine::Engine second(backend.roles(), {});

  installGameEngine(nullptr);
  rememberJavaVM(&machineA);
  installGameEngine(&first);
  EXPECT_EQ(gameEngine(), &first);
  EXPECT_EQ(first.javaVM(), &machineA);

  rememberJavaVM(&machineB);
  EXPECT_EQ(first.javaVM(), &machineB);

  installGameEngine(&second);
  EXPECT_EQ(second.javaVM(), &machineB);

  installGameEngine(nullptr);
  rememberJavaVM(nullptr);
  EXPECT_EQ(gameEngine(), nullptr);
}

}  // namespace
