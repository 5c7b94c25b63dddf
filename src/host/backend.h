// What each backend supplies below host.h. The message queue, files, events,
// threads and the generator are shared code (host.cpp); the rest differs.
#pragma once

#include "host/host.h"

namespace host::detail {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool ClockIsVirtual() const = 0;
  // Whether the shared code's operation fails now (host::FaultNow).
  virtual bool FaultNow(Fault fault) const = 0;
  virtual uint32_t TimeGetTime() = 0;
  virtual int64_t TimeSeconds() = 0;
  // Called by an event wait that found the event unsignalled (virtual time
  // only): a timed wait moves the clock by its time-out; an unlimited wait is
  // the frame wait, whose signal the headless backend gives at once.
  virtual void VirtualWait(int timeoutMs) = 0;

  virtual bool WindowClassRegister() = 0;
  virtual bool WindowOpen(const char* title) = 0;
  virtual void WindowClose() = 0;
  // Turns pending system events into posted messages.
  virtual void EventsPump() = 0;
  // Blocks until a system event may have arrived (the queue was empty).
  virtual void EventsWait() = 0;
  virtual void MessageBoxShow(bool owned, const char* text, const char* caption) = 0;
  virtual void CursorShow(bool show) = 0;

  virtual bool DisplayCreate() = 0;
  virtual bool DisplayCooperate() = 0;
  virtual bool DisplayModeSet(int width, int height) = 0;
  virtual void DisplayRelease() = 0;
  // Shows the frame kept by the shared code through the shared palette.
  virtual void DisplayShow(const uint8_t* pixels, int width, int height, const PaletteEntry* palette) = 0;

  virtual bool InputCreate() = 0;
  virtual bool KeyboardCreate() = 0;
  virtual bool KeyboardAcquire() = 0;
  virtual void KeyboardRelease() = 0;
  virtual ReadResult KeyboardRead(uint8_t state[256]) = 0;
  virtual int JoystickEnumerate() = 0;
  virtual bool JoystickOpen(int index) = 0;
  virtual void JoystickClose(int index) = 0;
  virtual bool JoystickAcquire(int index) = 0;
  virtual bool JoystickPoll(int index) = 0;
  virtual ReadResult JoystickRead(int index, JoystickState& state) = 0;
  virtual void InputRelease() = 0;

  virtual bool AudioCreate() = 0;
  virtual bool AudioCooperate() = 0;
  virtual bool AudioStart(AudioMixFn fn, void* user) = 0;
  virtual void AudioLock() = 0;
  virtual void AudioUnlock() = 0;
  virtual void AudioRelease() = 0;
};

Backend& Current();
Backend* MakeSdlBackend();
Backend* MakeHeadlessBackend();

// Called by the shared queue code when a window message must be handled.
void QueuePost(const Message& message);
// The open window's handle, or null.
WindowHandle CurrentWindow();
// A termination signal (SIGTERM, SIGINT) has come: the game is closing. A
// backend's message box that is open then ends by itself.
bool Terminating();

}  // namespace host::detail
