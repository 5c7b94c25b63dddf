/*
 * Runs the frame clock: each wait of up to the interval ends in a frame signal, and each second's
 * count may lengthen the interval.
 */
#include "app/frame_pacer.h"

void FramePacer::Run() {
  intervalMs_.store(10);
  while (!stop_.load()) {
    uint32_t start = host::TimeGetTime();
    int count = 0;
    do {
      waitEvent_.Wait(intervalMs_.load());
      // Stop wakes the wait; no signal follows it.
      if (stop_.load()) return;
      frameEvent_.Set();
      ++count;
    } while (host::TimeGetTime() - start < 1000u);
    if (count > 64) intervalMs_.store(static_cast<uint8_t>(intervalMs_.load() + 1));
    if (onSecond) onSecond(intervalMs_.load(), count);
  }
}

void FramePacer::Stop() {
  stop_.store(true);
  waitEvent_.Set();
}

void FramePacerThread(void* arg) { static_cast<FramePacer*>(arg)->Run(); }
