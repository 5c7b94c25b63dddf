// The thin operating-system layer. Everything the game needs from the
// machine -- its window and message queue, the clock, events and threads,
// files, the display, the keyboard and joysticks, the audio device and the
// C runtime generator -- goes through these functions. Two backends sit
// behind them: SDL2 for the real game and a headless one for tests (see
// headless.h). Game code never sees SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// ---------------------------------------------------------------------------
// Backend selection. Select before anything else is called; the game picks
// SDL, tests pick the headless backend through headless::Use().
enum class BackendKind { Sdl, Headless };
void BackendSelect(BackendKind kind);
BackendKind BackendCurrent();
// True when time is virtual (headless): frame signals come at once and the
// clock only moves when it is read or waited on.
bool ClockIsVirtual();

// Failures of what this layer and the sound mixer run themselves: file writes
// and the sound buffers. The machine gives no way to make them happen, so
// the game's real backend never reports one here; the headless backend does
// on request, so that a test can walk every failure path.
enum class Fault : uint8_t {
  FileOpenWrite,
  FileWrite,
  SoundBufferLost,  // the first lock finds the buffer lost, until restored
  SoundBufferLock,
  SoundBufferUnlock,
  SoundBufferPlay,
  SoundBufferRelease,  // the release reports a reference still held
};
bool FaultNow(Fault fault);

// ---------------------------------------------------------------------------
// Window and messages, in the shape the shell expects of them.
using WindowHandle = struct WindowTag*;

enum : uint32_t {
  kMsgDestroy = 0x0002,
  kMsgClose = 0x0010,
  kMsgQuit = 0x0012,
  kMsgActivateApp = 0x001C,
};

struct Message {
  WindowHandle window = nullptr;
  uint32_t id = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

using WindowProc = int64_t (*)(WindowHandle, uint32_t, uint64_t, int64_t);

// Registers the one window class; false on failure.
bool WindowClassRegister(const char* className, WindowProc proc);
// Creates the desktop-covering popup window; null on failure.
WindowHandle WindowCreate(const char* className, const char* title);
void WindowShow(WindowHandle window);
// Sends the destroy message to the window procedure, then forgets the window.
void WindowDestroy(WindowHandle window);
// The default handling: a close request destroys the window.
int64_t DefaultWindowProc(WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam);

// True when a message is waiting (gathers the system's events first).
bool MessagePeek();
// Takes the next message, waiting for one; false for the quit message, whose
// code is then in message.wParam.
bool MessageGet(Message& message);
void MessageDispatch(const Message& message);
void MessagePost(WindowHandle window, uint32_t id, uint64_t wParam = 0, int64_t lParam = 0);
void QuitPost(int code);

// A modal message box; always also written to standard error. Texts are
// UTF-8. A null caption means the system's default caption. A termination
// signal (SIGTERM, SIGINT) ends a box that is open, within a moment, as if
// it had been answered, and no box opens after one: the game closes the
// ordinary way instead.
void MessageBox(WindowHandle owner, const char* text, const char* caption);

void CursorShow(bool show);

// ---------------------------------------------------------------------------
// Clock: milliseconds that wrap at 2^32 (compare with unsigned differences).
uint32_t TimeGetTime();
// Seconds since the epoch, for seeding the generator.
int64_t TimeSeconds();

// ---------------------------------------------------------------------------
// Auto-reset events and threads.
class Event {
 public:
  Event();
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  void Set();
  void Reset();
  // Waits for the event; timeoutMs < 0 waits without limit. True when the
  // event was signalled, false on time-out.
  bool Wait(int timeoutMs = -1);

  struct Impl;

 private:
  Impl* impl_;
};

class Thread {
 public:
  Thread() = default;
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Starts fn(arg) on a new thread at the highest priority the system grants.
  bool Start(void (*fn)(void*), void* arg, bool timeCritical);
  bool Running() const { return handle_ != nullptr; }
  // Waits for the thread to end; the body must have been told to stop.
  void Join();

 private:
  void* handle_ = nullptr;
};

// ---------------------------------------------------------------------------
// The C runtime generator the game was designed around: values 0..32767.
void Srand(uint32_t seed);
int Rand();

// ---------------------------------------------------------------------------
// Files. Names are the game's Windows relative paths ("system\\bg\\bg01.dat"):
// backslashes become slashes, the exact name is tried first, then each
// component is matched without regard to letter case. They are taken
// relative to the data root (the working directory unless a test sets one).
void DataRootSet(const std::string& path);
const std::string& DataRoot();
// The name mapped to a path below the data root; when no file matches, the
// mapped name with the components that do exist resolved.
std::string PathResolve(const char* name);

enum FileAccess : unsigned { kFileRead = 1, kFileWrite = 2 };
enum class FileDisposition { OpenExisting, OpenAlways, CreateAlways, TruncateExisting };

class File {
 public:
  File() = default;
  ~File() { Close(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  // A file that must be opened for writing but carries no write permission
  // counts as unopenable, even for root (it stands for a read-only file).
  bool Open(const char* name, unsigned access, FileDisposition disposition);
  bool IsOpen() const { return fd_ >= 0; }
  void Close();
  // Bytes read or written; 0 at the end or on failure.
  size_t Read(void* buffer, size_t count);
  size_t Write(const void* buffer, size_t count);
  int64_t Size();
  bool Seek(int64_t offset);  // from the start
  bool Sync();

 private:
  int fd_ = -1;
};

// Reads a whole file; false when it cannot be opened for reading.
bool FileReadAll(const char* name, std::string& out);
// Writes data to a temporary file beside the target and renames it over the
// target, so a failed or interrupted write never loses the old file. The
// target is resolved like File::Open and, like it, a target without write
// permission is refused; false when anything failed (the old file is then
// untouched).
bool FileReplace(const char* name, const void* data, size_t size);

// ---------------------------------------------------------------------------
// Display: an 8-bit image shown through a 256-entry hardware palette.
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};

// Set-up steps, each of which can fail (the graphics device reports which).
bool DisplayCreate(WindowHandle window);
bool DisplayCooperate();
bool DisplayModeSet(int width, int height);
void DisplayRelease();
// Shows a finished 8-bit frame of the mode's size through the palette. The
// layer keeps the frame, so a later palette change shows it again at once.
void DisplayPresent(const uint8_t* pixels, int pitch);
void DisplayPaletteSet(const PaletteEntry* entries, int first, int count);
void DisplayPaletteGet(PaletteEntry* entries, int first, int count);
// How often the display has taken the game's surfaces away (a mode change
// behind the game's back). A surface made before a loss stays lost; nothing
// is ever restored. Only the headless backend loses surfaces, on request.
uint64_t DisplayLossCount();
// The 8-bit to 32-bit conversion every backend shows a frame with: each
// pixel becomes 0xFFRRGGBB through the palette. outPitch counts pixels.
void FrameToArgb(const uint8_t* pixels, int width, int height, int pitch, const PaletteEntry* palette, uint32_t* out,
                 int outPitch);

// ---------------------------------------------------------------------------
// Keyboard and joysticks.
enum class ReadResult { Ok, Lost, Failed };

struct JoystickState {
  int32_t x = 0;  // -1000 .. 1000
  int32_t y = 0;
  uint8_t buttons[32] = {};  // bit 7 = pressed
};

bool InputCreate();
bool KeyboardCreate();
bool KeyboardAcquire();
void KeyboardRelease();
// Fills 256 bytes indexed by DirectInput scan codes (bit 7 = down). After a
// focus change it reports Lost once and leaves the state as it was.
ReadResult KeyboardRead(uint8_t state[256]);
// Joysticks attached at the time of the call, in the order the system gives.
int JoystickEnumerate();
bool JoystickOpen(int index);
void JoystickClose(int index);
bool JoystickAcquire(int index);
bool JoystickPoll(int index);
ReadResult JoystickRead(int index, JoystickState& state);
void InputRelease();

// ---------------------------------------------------------------------------
// Audio: one output stream, 16-bit stereo at 44100 Hz, filled by a mixer
// callback on the audio thread. The lock keeps the callback out while the
// game thread changes what it reads.
// A null out: the frames are played to nobody (a headless device that no
// test listens to), and the mixer only moves its voices on.
using AudioMixFn = void (*)(void* user, int16_t* out, int frames);
constexpr int kAudioRate = 44100;

bool AudioCreate(WindowHandle window);
bool AudioCooperate();
bool AudioStart(AudioMixFn fn, void* user);
void AudioLock();
void AudioUnlock();
void AudioRelease();

}  // namespace host
