// The frame clock: a thread that signals the main loop about 62.5 times a
// second. It lengthens its interval by 1 ms after every second that held more
// than 64 signals and never shortens it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "host/host.h"

class FramePacer {
 public:
  FramePacer(host::Event& waitEvent, host::Event& frameEvent) : waitEvent_(waitEvent), frameEvent_(frameEvent) {}

  // The thread body; returns once Stop has been called.
  void Run();
  // Tells the body to end and wakes its wait.
  void Stop();

  uint8_t IntervalMs() const { return intervalMs_.load(); }

  // Told after every second: the interval for the next second and the
  // number of signals the second held.
  std::function<void(uint8_t intervalMs, int signals)> onSecond;

 private:
  host::Event& waitEvent_;
  host::Event& frameEvent_;
  std::atomic<bool> stop_{false};
  std::atomic<uint8_t> intervalMs_{10};
};

// Entry point for host::Thread; arg is the FramePacer.
void FramePacerThread(void* arg);
