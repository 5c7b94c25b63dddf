// The three devices running on the headless backend, and a game context made
// over them after the test has written its data files.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "context/game_context.h"
#include "host/headless.h"
#include "support/temp_dir.h"

class ContextTest : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host::WindowClassRegister("KORVANTIS", host::DefaultWindowProc));
    hwnd = host::WindowCreate("KORVANTIS", "KORVANTIS");
    ASSERT_NE(hwnd, nullptr);
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer != nullptr);
    ASSERT_EQ(input.Init(hwnd), 1);
    sound.Init(hwnd);
    ASSERT_TRUE(sound.directSound);
    ASSERT_TRUE(host::headless::MessageBoxes().empty());
  }

  std::unique_ptr<GameContext> Make() { return std::make_unique<GameContext>(&graphics, &input, &sound); }

  host::WindowHandle hwnd = nullptr;
  Graphics graphics;
  Input input;
  Sound sound;
};
