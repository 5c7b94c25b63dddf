// The headless backend: no window, no audio device, virtual time. Tests
// script its input, read back what was presented, see the message boxes and
// make any device's set-up fail.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

namespace host::headless {

// Selects the headless backend with everything reset: clock at 0, no
// failures, no hooks, empty message queue, generator seed 1, data root ".".
void Use();

enum class Fail {
  WindowClass,
  Window,
  DisplayCreate,
  DisplayCooperate,
  DisplayMode,
  InputCreate,
  KeyboardCreate,
  KeyboardAcquire,
  JoystickOpen,
  AudioCreate,
  AudioCooperate,
  AudioStart,
  FileOpenWrite,
  FileWrite,
  // Sound buffers: the first lock reports the buffer lost (until restored);
  // lock, unlock, play fail; the release reports a reference still held.
  AudioBufferLost,
  AudioBufferLock,
  AudioBufferUnlock,
  AudioBufferPlay,
  AudioBufferRelease,
  kCount
};
void FailSet(Fail point, bool failing = true);
// True only on the headless backend with the failure set.
bool Failing(Fail point);

// Virtual clock. Each read returns the time and then moves it on by the read
// step (1 ms unless set), so a busy-wait on the clock ends; a timed wait
// moves it by the wait's time-out.
uint32_t ClockNow();
void ClockSet(uint32_t ms);
void ClockAdvance(uint32_t ms);
void ClockReadStepSet(uint32_t ms);
void SecondsSet(int64_t seconds);

// Called every time a wait without limit (the main loop's frame wait) finds
// its event unsignalled; the frame signal is then given at once.
void FrameWaitHookSet(std::function<void()> hook);
uint64_t FrameWaitCount();

struct MessageBoxRecord {
  bool owned = false;
  bool hasCaption = false;
  std::string caption;
  std::string text;
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void MessageBoxesClear();

// The display as the player would see it.
bool DisplayOpen();
int DisplayWidth();
int DisplayHeight();
uint64_t PresentCount();
// How many times the frame was shown, presents and palette changes both.
uint64_t ShowCount();
// The last presented 8-bit frame (empty before the first present).
std::vector<uint8_t> FramePixels();
// The hardware palette now.
std::vector<PaletteEntry> Palette();
// The last frame as it was shown through the palette, 0xRRGGBB pixels.
std::vector<uint32_t> FrameColours();
// Takes every surface made so far away from the game, as a mode change
// behind its back would; they report lost from then on.
void DisplayLose();
// FNV-1a of the 8-bit frame and the palette.
uint64_t FrameHash();
bool CursorVisible();

// Keyboard, by DirectInput scan code.
void KeySet(uint8_t scanCode, bool down);
void KeysClear();
// The next keyboard read reports the input lost (as after a focus change).
void KeyboardLose();
bool KeyboardAcquired();

// Joysticks present at the next enumeration.
void JoystickAttach(int count);
void JoystickSet(int index, const JoystickState& state);

// Runs the audio mixer as the device would for the given number of frames
// and returns the interleaved stereo samples.
std::vector<int16_t> AudioRender(int frames);
bool AudioRunning();
// While the mixer runs, the device also plays by the virtual clock: every
// audio lock first plays the frames due since the stream started (44100 a
// second), so play positions follow the clock. A clock set backwards plays
// nothing; a jump of more than a minute plays only its last minute.
//
// Only while a test listens are those frames mixed, and what was played is
// kept (the last minute of it) to be read and cleared. Unheard, the voices
// move on exactly as if mixed (positions, loop wraps, the ends of sounds
// played once) without a sample being read, so long fights, soaks and
// replay checks run at full speed. Use() starts with nobody listening.
void AudioListen(bool listening);
std::vector<int16_t> AudioOutput();
void AudioOutputClear();

}  // namespace host::headless
