/*
 * Implements the headless backend for tests. All of its state lives in one State object, made on
 * first use, that is shared by the Backend overrides the host layer calls and by the
 * host::headless functions tests call. Use() deletes and remakes that object before selecting the
 * backend. Each set-up step fails only when its Fail flag is set and the step it depends on has
 * succeeded. Time is an atomic counter that clock reads and timed waits move forward. Audio is
 * mixed lazily: taking the audio lock, changing listening or reading output first calls
 * AudioCatchUp, which plays whatever the virtual clock says is due.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "host/backend.h"
#include "host/headless.h"

namespace host {
namespace detail {
// These are defined in the shared host code. They let the test readers below reach the frame,
// palette and counters kept there, because this backend stores no pixels of its own.
const std::vector<uint8_t>& DisplayFrame(int& width, int& height, bool& presented);
const PaletteEntry* DisplayPalette();
uint64_t DisplayPresentCount();
void DisplayLose();
}  // namespace detail

namespace headless {
namespace {

// Everything is kept in one struct so that Use() can reset it all by deleting it and making a new
// one with these defaults.
struct State {
  std::array<bool, static_cast<size_t>(Fail::kCount)> failing{};
  // Advanced with fetch_add both by clock reads (readStep) and by timed waits (their time-out).
  std::atomic<uint32_t> clock{0};
  uint32_t readStep = 1;
  int64_t seconds = 0;
  std::function<void()> frameHook;
  // Counts the unlimited waits that found their event unsignalled; it is read back through
  // FrameWaitCount.
  uint64_t frameWaits = 0;
  std::vector<MessageBoxRecord> boxes;

  bool windowOpen = false;
  bool cursorVisible = true;
  bool displayCreated = false;
  bool displayOpen = false;
  int displayWidth = 0;
  int displayHeight = 0;
  uint64_t shows = 0;

  bool inputCreated = false;
  bool keyboardCreated = false;
  bool keyboardAcquired = false;
  // Set by KeyboardLose and consumed by the next KeyboardRead, which then drops the acquisition.
  bool keyboardLosePending = false;
  // A key is down when its byte is 0x80 and up when it is 0, as KeySet writes them.
  uint8_t keys[256] = {};
  int joysticksAttached = 0;
  // Eight joystick slots. Every joystick entry point checks its index against 8 before using these
  // arrays.
  bool joystickOpen[8] = {};
  JoystickState joystick[8];

  bool audioCreated = false;
  // This mutex is recursive, so a thread that already holds it through AudioLock can still call
  // AudioListen, AudioOutput or AudioRender.
  std::recursive_mutex audioMutex;
  AudioMixFn mixFn = nullptr;
  void* mixUser = nullptr;
  // Playing by the virtual clock.
  uint32_t audioClockMark = 0;
  uint64_t audioMsElapsed = 0;
  uint64_t audioFramesPlayed = 0;
  bool audioListening = false;
  std::vector<int16_t> audioOut;
};

State* g_state = nullptr;

// Makes the state on first use, so every test function works before Use() has been called.
State& S() {
  if (!g_state) g_state = new State;
  return *g_state;
}

// The played output kept for tests: one minute of stereo frames.
constexpr size_t kAudioOutputKept = static_cast<size_t>(kAudioRate) * 2 * 60;

// Mixes what the device would have played since the last call. Called with
// the audio mutex held.
void AudioCatchUp() {
  State& s = S();
  if (!s.mixFn) return;
  uint32_t now = s.clock.load();
  // Unsigned subtraction: a clock that went back by 5 ms gives a step of 2^32-5, which the test
  // below ignores, while the mark still moves to the new time.
  uint32_t step = now - s.audioClockMark;
  // A clock set backwards plays nothing.
  if (step < 0x80000000u) s.audioMsElapsed += step;
  s.audioClockMark = now;
  // Derived from the total milliseconds rather than per step so that rounding cannot drift. For
  // example, ten 1 ms steps give 10*44100/1000 = 441 frames, where rounding each step would give
  // 440.
  uint64_t due = s.audioMsElapsed * static_cast<uint64_t>(kAudioRate) / 1000;
  // A jump of more than a minute is not played out in full.
  constexpr uint64_t kMostMixed = static_cast<uint64_t>(kAudioRate) * 60;
  // After a gap longer than a minute, only its last 60*44100 frames are played; the older ones are
  // counted as played without being mixed.
  if (due - s.audioFramesPlayed > kMostMixed) s.audioFramesPlayed = due - kMostMixed;
  if (!s.audioListening) {
    // Nobody hears it: the voices only move on.
    if (s.audioFramesPlayed < due) s.mixFn(s.mixUser, nullptr, static_cast<int>(due - s.audioFramesPlayed));
    s.audioFramesPlayed = due;
    return;
  }
  while (s.audioFramesPlayed < due) {
    // Mixes in chunks of at most 4096 frames. Each frame takes two interleaved samples in
    // audioOut.
    int frames = static_cast<int>(std::min<uint64_t>(due - s.audioFramesPlayed, 4096));
    size_t at = s.audioOut.size();
    s.audioOut.resize(at + static_cast<size_t>(frames) * 2, 0);
    s.mixFn(s.mixUser, s.audioOut.data() + at, frames);
    s.audioFramesPlayed += static_cast<uint64_t>(frames);
    // Trims only once more than two minutes are kept, cutting back to the last minute, so the
    // erase happens rarely instead of on every chunk.
    if (s.audioOut.size() > 2 * kAudioOutputKept) {
      s.audioOut.erase(s.audioOut.begin(), s.audioOut.end() - static_cast<ptrdiff_t>(kAudioOutputKept));
    }
  }
}

class HeadlessBackend final : public detail::Backend {
 public:
  bool ClockIsVirtual() const override { return true; }
  // Maps each shared-code fault to its Fail flag. A fault with no mapping never fails.
  bool FaultNow(Fault fault) const override {
    switch (fault) {
      case Fault::FileOpenWrite: return Failing(Fail::FileOpenWrite);
      case Fault::FileWrite: return Failing(Fail::FileWrite);
      case Fault::SoundBufferLost: return Failing(Fail::AudioBufferLost);
      case Fault::SoundBufferLock: return Failing(Fail::AudioBufferLock);
      case Fault::SoundBufferUnlock: return Failing(Fail::AudioBufferUnlock);
      case Fault::SoundBufferPlay: return Failing(Fail::AudioBufferPlay);
      case Fault::SoundBufferRelease: return Failing(Fail::AudioBufferRelease);
    }
    return false;
  }
  // Returns the current time and then advances it. With the default step, reads give 0, 1, 2 and
  // so on, so a loop that busy-waits on the clock always ends.
  uint32_t TimeGetTime() override { return S().clock.fetch_add(S().readStep); }
  int64_t TimeSeconds() override { return S().seconds; }
  // A negative time-out means the unlimited frame wait. It leaves the clock as it is, counts the
  // wait and runs the test's hook.
  void VirtualWait(int timeoutMs) override {
    if (timeoutMs >= 0) {
      S().clock.fetch_add(static_cast<uint32_t>(timeoutMs));
      return;
    }
    ++S().frameWaits;
    if (S().frameHook) S().frameHook();
  }

  bool WindowClassRegister() override { return !Failing(Fail::WindowClass); }
  bool WindowOpen(const char*) override {
    if (Failing(Fail::Window)) return false;
    S().windowOpen = true;
    return true;
  }
  void WindowClose() override { S().windowOpen = false; }
  void EventsPump() override {}
  void EventsWait() override {}
  // A null caption is stored as an empty string with hasCaption false, so tests can tell it apart
  // from an empty caption.
  void MessageBoxShow(bool owned, const char* text, const char* caption) override {
    MessageBoxRecord record;
    record.owned = owned;
    record.hasCaption = caption != nullptr;
    record.caption = caption ? caption : "";
    record.text = text;
    S().boxes.push_back(record);
  }
  void CursorShow(bool show) override { S().cursorVisible = show; }

  bool DisplayCreate() override {
    if (Failing(Fail::DisplayCreate)) return false;
    S().displayCreated = true;
    return true;
  }
  // Cooperation and the mode set both require a successful DisplayCreate, as on a real device.
  bool DisplayCooperate() override { return S().displayCreated && !Failing(Fail::DisplayCooperate); }
  bool DisplayModeSet(int width, int height) override {
    if (!S().displayCreated || Failing(Fail::DisplayMode)) return false;
    S().displayOpen = true;
    S().displayWidth = width;
    S().displayHeight = height;
    return true;
  }
  // Releasing the display also closes it, so DisplayOpen reports false until the next mode set.
  void DisplayRelease() override {
    S().displayCreated = false;
    S().displayOpen = false;
  }
  void DisplayShow(const uint8_t*, int, int, const PaletteEntry*) override {
    // What is shown is always the kept frame through the palette now (every
    // change of either shows it again), so it is converted only when a test
    // reads it back.
    ++S().shows;
  }

  bool InputCreate() override {
    if (Failing(Fail::InputCreate)) return false;
    S().inputCreated = true;
    return true;
  }
  bool KeyboardCreate() override {
    if (!S().inputCreated || Failing(Fail::KeyboardCreate)) return false;
    S().keyboardCreated = true;
    return true;
  }
  bool KeyboardAcquire() override {
    if (!S().keyboardCreated || Failing(Fail::KeyboardAcquire)) return false;
    S().keyboardAcquired = true;
    return true;
  }
  void KeyboardRelease() override {
    S().keyboardCreated = false;
    S().keyboardAcquired = false;
  }
  // Returns Failed if the keyboard was never created. After a pending loss it returns Lost on
  // every read until KeyboardAcquire succeeds again.
  ReadResult KeyboardRead(uint8_t state[256]) override {
    if (!S().keyboardCreated) return ReadResult::Failed;
    if (S().keyboardLosePending) {
      S().keyboardLosePending = false;
      S().keyboardAcquired = false;
    }
    if (!S().keyboardAcquired) return ReadResult::Lost;
    std::memcpy(state, S().keys, 256);
    return ReadResult::Ok;
  }
  // Returns no joysticks until input is created. JoystickOpen also rejects indices beyond the
  // attached count.
  int JoystickEnumerate() override { return S().inputCreated ? S().joysticksAttached : 0; }
  bool JoystickOpen(int index) override {
    if (index < 0 || index >= S().joysticksAttached || index >= 8 || Failing(Fail::JoystickOpen)) return false;
    S().joystickOpen[index] = true;
    return true;
  }
  void JoystickClose(int index) override {
    if (index >= 0 && index < 8) S().joystickOpen[index] = false;
  }
  bool JoystickAcquire(int index) override { return index >= 0 && index < 8 && S().joystickOpen[index]; }
  bool JoystickPoll(int index) override { return index >= 0 && index < 8 && S().joystickOpen[index]; }
  ReadResult JoystickRead(int index, JoystickState& state) override {
    if (index < 0 || index >= 8 || !S().joystickOpen[index]) return ReadResult::Failed;
    state = S().joystick[index];
    return ReadResult::Ok;
  }
  // Releasing input also releases the keyboard and closes every joystick, so each has to be
  // created or opened again.
  void InputRelease() override {
    KeyboardRelease();
    for (bool& open : S().joystickOpen) open = false;
    S().inputCreated = false;
  }

  bool AudioCreate() override {
    if (Failing(Fail::AudioCreate)) return false;
    S().audioCreated = true;
    return true;
  }
  bool AudioCooperate() override { return S().audioCreated && !Failing(Fail::AudioCooperate); }
  // Starting the stream puts the clock mark at the current time and empties the kept output, so
  // nothing earlier is counted as due. The listening flag is left as it was.
  bool AudioStart(AudioMixFn fn, void* user) override {
    if (!S().audioCreated || Failing(Fail::AudioStart)) return false;
    std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
    S().mixFn = fn;
    S().mixUser = user;
    S().audioClockMark = S().clock.load();
    S().audioMsElapsed = 0;
    S().audioFramesPlayed = 0;
    S().audioOut.clear();
    return true;
  }
  // Catches up after taking the lock, so the game's changes made under the lock take effect at the
  // current virtual time.
  void AudioLock() override {
    S().audioMutex.lock();
    AudioCatchUp();
  }
  void AudioUnlock() override { S().audioMutex.unlock(); }
  // Clearing mixFn makes AudioCatchUp and AudioRender do nothing until the next AudioStart.
  void AudioRelease() override {
    std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
    S().mixFn = nullptr;
    S().mixUser = nullptr;
    S().audioCreated = false;
  }
};

}  // namespace

// BackendSelect also resets the shared host state: the message queue, the palette, the generator
// seed and the data root.
void Use() {
  delete g_state;
  g_state = nullptr;
  S();
  BackendSelect(BackendKind::Headless);
}

void FailSet(Fail point, bool failing) { S().failing[static_cast<size_t>(point)] = failing; }

// Returns false before any state exists and whenever another backend is selected, so a flag left
// set cannot affect the other backend.
bool Failing(Fail point) {
  return BackendCurrent() == BackendKind::Headless && g_state && g_state->failing[static_cast<size_t>(point)];
}

uint32_t ClockNow() { return S().clock.load(); }
void ClockSet(uint32_t ms) { S().clock.store(ms); }
void ClockAdvance(uint32_t ms) { S().clock.fetch_add(ms); }
void ClockReadStepSet(uint32_t ms) { S().readStep = ms; }
void SecondsSet(int64_t seconds) { S().seconds = seconds; }

void FrameWaitHookSet(std::function<void()> hook) { S().frameHook = std::move(hook); }
uint64_t FrameWaitCount() { return S().frameWaits; }

const std::vector<MessageBoxRecord>& MessageBoxes() { return S().boxes; }
void MessageBoxesClear() { S().boxes.clear(); }

bool DisplayOpen() { return S().displayOpen; }
int DisplayWidth() { return S().displayWidth; }
int DisplayHeight() { return S().displayHeight; }
uint64_t PresentCount() { return detail::DisplayPresentCount(); }
uint64_t ShowCount() { return S().shows; }

// Returns an empty vector until the first present after a mode set, because DisplayModeSet clears
// the presented flag.
std::vector<uint8_t> FramePixels() {
  int w, h;
  bool presented;
  const auto& frame = detail::DisplayFrame(w, h, presented);
  return presented ? frame : std::vector<uint8_t>{};
}

std::vector<PaletteEntry> Palette() {
  const PaletteEntry* p = detail::DisplayPalette();
  return std::vector<PaletteEntry>(p, p + 256);
}

// Clears the alpha byte that FrameToArgb sets to 0xFF, leaving plain 0xRRGGBB values.
std::vector<uint32_t> FrameColours() {
  int w, h;
  bool presented;
  const auto& frame = detail::DisplayFrame(w, h, presented);
  if (!presented || frame.empty()) return {};
  // Converted as a real screen gets it, so what tests read back has been
  // through the same conversion.
  std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  FrameToArgb(frame.data(), w, h, w, detail::DisplayPalette(), out.data(), w);
  for (uint32_t& pixel : out) pixel &= 0xFFFFFFu;
  return out;
}

void DisplayLose() { detail::DisplayLose(); }

// Uses the 64-bit FNV-1a offset basis and prime. The frame bytes are hashed first, then red, green
// and blue of all 256 entries, so a palette change alters the hash even before any present.
uint64_t FrameHash() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  for (uint8_t b : FramePixels()) mix(b);
  const PaletteEntry* p = detail::DisplayPalette();
  for (int i = 0; i < 256; ++i) {
    mix(p[i].red);
    mix(p[i].green);
    mix(p[i].blue);
  }
  return h;
}

bool CursorVisible() { return S().cursorVisible; }

void KeySet(uint8_t scanCode, bool down) { S().keys[scanCode] = down ? 0x80 : 0; }
void KeysClear() { std::memset(S().keys, 0, sizeof S().keys); }
void KeyboardLose() { S().keyboardLosePending = true; }
bool KeyboardAcquired() { return S().keyboardAcquired; }

// Clamps the count to the range 0 to 8; for example, 12 attaches 8 joysticks.
void JoystickAttach(int count) { S().joysticksAttached = count < 0 ? 0 : (count > 8 ? 8 : count); }
void JoystickSet(int index, const JoystickState& state) {
  if (index >= 0 && index < 8) S().joystick[index] = state;
}

// Mixes straight into a new buffer without touching audioFramesPlayed or the kept output. With no
// mixer running, or zero frames asked for, the result is silence or an empty vector.
std::vector<int16_t> AudioRender(int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2, 0);
  std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
  if (S().mixFn && frames > 0) S().mixFn(S().mixUser, out.data(), frames);
  return out;
}

bool AudioRunning() { return S().mixFn != nullptr; }

void AudioListen(bool listening) {
  std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
  // What was due before is played as it was heard until now.
  AudioCatchUp();
  S().audioListening = listening;
}

// Returns at most the last minute, even though up to two minutes may be kept between trims.
std::vector<int16_t> AudioOutput() {
  std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
  AudioCatchUp();
  size_t kept = std::min(S().audioOut.size(), kAudioOutputKept);
  return std::vector<int16_t>(S().audioOut.end() - static_cast<ptrdiff_t>(kept), S().audioOut.end());
}

// Catches up before clearing, so frames that were due are dropped now instead of showing up in the
// next read.
void AudioOutputClear() {
  std::lock_guard<std::recursive_mutex> lock(S().audioMutex);
  AudioCatchUp();
  S().audioOut.clear();
}

}  // namespace headless

namespace detail {
Backend* MakeHeadlessBackend() { return new headless::HeadlessBackend; }
}  // namespace detail

}  // namespace host
