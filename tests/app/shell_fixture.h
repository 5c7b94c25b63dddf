// Closing the shell's window from its frame wait.
#pragma once

#include <cstdint>

#include "app/shell.h"
#include "host/headless.h"

// Posts a close request once the main loop has waited for `frames` frames;
// every wait first moves the virtual clock on by msPerFrame.
inline void CloseAfterFrames(Shell& shell, uint64_t frames, uint32_t msPerFrame = 0) {
  host::headless::FrameWaitHookSet([&shell, frames, msPerFrame] {
    host::headless::ClockAdvance(msPerFrame);
    if (host::headless::FrameWaitCount() == frames) host::MessagePost(shell.hwnd, host::kMsgClose);
  });
}
