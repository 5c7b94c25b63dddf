/*
 * Implements the host layer shared by every backend. It owns the state of the single window, a
 * mutex-guarded message queue, the kept 8-bit frame and the hardware palette, along with events,
 * threads, the generator and POSIX files; device calls go to the backend returned by Current().
 * BackendSelect destroys the old backend, resets this shared state and makes the new backend.
 * Backends feed messages in through QueuePost; MessagePeek and MessageGet take them out, and
 * MessageDispatch hands them to the registered window procedure. Presented frames are copied into
 * the kept buffer, and a palette change shows that buffer again, so the backend always shows the
 * kept frame through the current palette.
 */
#include "host/host.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/backend.h"

namespace host {

// The address of its single instance, g_windowTag, is the only window handle ever handed out.
struct WindowTag {};

namespace detail {
namespace {

// Created lazily by Current() from g_kind and destroyed by BackendSelect.
std::unique_ptr<Backend> g_backend;
BackendKind g_kind = BackendKind::Sdl;

struct WindowState {
  bool classRegistered = false;
  WindowProc proc = nullptr;
  bool open = false;
};
WindowState g_window;
WindowTag g_windowTag;

// Every access to g_queue takes this mutex.
std::mutex g_queueMutex;
std::deque<Message> g_queue;
// Set by the signal handler and consumed by MessagePeek, which turns it into a close message.
std::atomic<bool> g_closeSignalled{false};
// Set by the first termination signal and kept: the game is on its way out,
// and a message box shown from then on would only hold it up.
std::atomic<bool> g_terminating{false};

// Only stores to atomics, so it does nothing beyond what a signal handler may do.
void OnTerminateSignal(int) {
  g_terminating.store(true);
  g_closeSignalled.store(true);
}

// The last presented frame and the hardware palette, kept so that a palette
// change shows the same picture again through the new colours.
std::vector<uint8_t> g_frame;
int g_frameWidth = 0;
int g_frameHeight = 0;
bool g_framePresented = false;
uint64_t g_presentCount = 0;
// All zero, that is all black, until the game sets the palette; ResetSharedState zeroes it again.
PaletteEntry g_palette[256];

uint32_t g_randState = 1;
std::string g_dataRoot = ".";

}  // namespace

// The first call makes the backend of the selected kind, which is the SDL one if nothing has been
// selected.
Backend& Current() {
  if (!g_backend) g_backend.reset(g_kind == BackendKind::Sdl ? MakeSdlBackend() : MakeHeadlessBackend());
  return *g_backend;
}

bool Terminating() { return g_terminating.load(); }

void QueuePost(const Message& message) {
  std::lock_guard<std::mutex> lock(g_queueMutex);
  g_queue.push_back(message);
}

// Returns null whenever no window is open, including between WindowDestroy and the next
// WindowCreate.
WindowHandle CurrentWindow() { return g_window.open ? &g_windowTag : nullptr; }

// The returned reference stays valid; its contents change on the next mode set, release or
// present.
const std::vector<uint8_t>& DisplayFrame(int& width, int& height, bool& presented) {
  width = g_frameWidth;
  height = g_frameHeight;
  presented = g_framePresented;
  return g_frame;
}

const PaletteEntry* DisplayPalette() { return g_palette; }
uint64_t DisplayPresentCount() { return g_presentCount; }

// Never reset: a surface compares the count it was made under with it.
std::atomic<uint64_t> g_displayLosses{0};
void DisplayLose() { g_displayLosses.fetch_add(1); }

// Does not touch the signal handlers already installed or the display-loss count.
void ResetSharedState() {
  {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.clear();
  }
  g_window = WindowState{};
  g_closeSignalled.store(false);
  g_terminating.store(false);
  g_frame.clear();
  g_frameWidth = g_frameHeight = 0;
  g_framePresented = false;
  g_presentCount = 0;
  for (auto& e : g_palette) e = PaletteEntry{};
  g_randState = 1;
  g_dataRoot.assign(1, '.');  // not = ".": GCC 12 -O3 warns falsely (-Wrestrict)
}

}  // namespace detail

using detail::Current;

// The old backend is destroyed before the shared state is reset, and the new one is made at once,
// so it never sees the previous state.
void BackendSelect(BackendKind kind) {
  detail::g_backend.reset();
  detail::g_kind = kind;
  detail::ResetSharedState();
  Current();
}

BackendKind BackendCurrent() { return detail::g_kind; }
bool ClockIsVirtual() { return Current().ClockIsVirtual(); }
// Asked without making a backend: before one is chosen nothing fails.
bool FaultNow(Fault fault) { return detail::g_backend && detail::g_backend->FaultNow(fault); }

// ---------------------------------------------------------------------------
// Window and messages.

bool WindowClassRegister(const char* className, WindowProc proc) {
  (void)className;
  // If the backend refuses, no procedure is stored and no signal handlers are installed.
  if (!Current().WindowClassRegister()) return false;
  detail::g_window.classRegistered = true;
  detail::g_window.proc = proc;
  // Termination requests from the system close the window the ordinary way
  // once it is open (a request that comes before waits for it), and end any
  // message box shown meanwhile.
  std::signal(SIGTERM, detail::OnTerminateSignal);
  std::signal(SIGINT, detail::OnTerminateSignal);
  return true;
}

WindowHandle WindowCreate(const char* className, const char* title) {
  (void)className;
  // Only one window can exist: a second create while one is open returns null, as does any create
  // before the class is registered.
  if (!detail::g_window.classRegistered || detail::g_window.open) return nullptr;
  if (!Current().WindowOpen(title)) return nullptr;
  detail::g_window.open = true;
  return &detail::g_windowTag;
}

void WindowShow(WindowHandle) {}

// The window is marked closed before kMsgDestroy is delivered. The procedure's MessagePost calls
// are therefore dropped, and a nested WindowDestroy returns at once.
void WindowDestroy(WindowHandle window) {
  if (!detail::g_window.open) return;
  detail::g_window.open = false;
  if (detail::g_window.proc) detail::g_window.proc(window, kMsgDestroy, 0, 0);
  Current().WindowClose();
}

// Only kMsgClose is acted on, by destroying the window; every other message is ignored and gives
// 0.
int64_t DefaultWindowProc(WindowHandle window, uint32_t id, uint64_t, int64_t) {
  if (id == kMsgClose) WindowDestroy(window);
  return 0;
}

bool MessagePeek() {
  // The short-circuit leaves a signal that arrived before the window opened still pending, and it
  // becomes a close message on the first peek after the window opens.
  if (detail::g_window.open && detail::g_closeSignalled.exchange(false)) {
    detail::QueuePost(Message{&detail::g_windowTag, kMsgClose, 0, 0});
  }
  Current().EventsPump();
  std::lock_guard<std::mutex> lock(detail::g_queueMutex);
  return !detail::g_queue.empty();
}

// Blocks until a message arrives. A quit message is still removed from the queue, but false is
// returned, with its code in message.wParam.
bool MessageGet(Message& message) {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(detail::g_queueMutex);
      if (!detail::g_queue.empty()) {
        message = detail::g_queue.front();
        detail::g_queue.pop_front();
        return message.id != kMsgQuit;
      }
    }
    // After the wait, MessagePeek pumps the backend's events into the queue before the loop looks
    // at it again.
    Current().EventsWait();
    if (MessagePeek()) continue;
  }
}

void MessageDispatch(const Message& message) {
  // Messages without a window, such as quit, are never dispatched, and nothing is dispatched once
  // the window has closed.
  if (message.window && detail::g_window.open && detail::g_window.proc) {
    detail::g_window.proc(message.window, message.id, message.wParam, message.lParam);
  }
}

void MessagePost(WindowHandle window, uint32_t id, uint64_t wParam, int64_t lParam) {
  if (!window || !detail::g_window.open) return;
  detail::QueuePost(Message{window, id, wParam, lParam});
}

// Posted with a null window, so MessageGet reports it and MessageDispatch never passes it to the
// procedure.
void QuitPost(int code) { detail::QueuePost(Message{nullptr, kMsgQuit, static_cast<uint64_t>(code), 0}); }

void MessageBox(WindowHandle owner, const char* text, const char* caption) {
  std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
  // Asked to close, the game goes without waiting for anyone: the copy on
  // standard error is what is left of the box.
  if (detail::Terminating()) return;
  Current().MessageBoxShow(owner != nullptr, text ? text : "", caption);
}

void CursorShow(bool show) { Current().CursorShow(show); }

// ---------------------------------------------------------------------------
// Clock, events, threads, generator.

uint32_t TimeGetTime() { return Current().TimeGetTime(); }
int64_t TimeSeconds() { return Current().TimeSeconds(); }

struct Event::Impl {
  std::mutex mutex;
  std::condition_variable cv;
  bool signalled = false;
};

Event::Event() : impl_(new Impl) {}
Event::~Event() { delete impl_; }

// Notifies after releasing the lock, so the woken waiter can take the mutex at once.
void Event::Set() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->signalled = true;
  }
  impl_->cv.notify_one();
}

void Event::Reset() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->signalled = false;
}

// The event resets itself: a successful wait clears the signal. Under virtual time an unlimited
// wait reports true, because the backend gives the frame signal at once, while a timed wait
// reports false after the clock has moved by its time-out.
bool Event::Wait(int timeoutMs) {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  if (impl_->signalled) {
    impl_->signalled = false;
    return true;
  }
  if (Current().ClockIsVirtual()) {
    lock.unlock();
    Current().VirtualWait(timeoutMs);
    return timeoutMs < 0;
  }
  if (timeoutMs < 0) {
    impl_->cv.wait(lock, [this] { return impl_->signalled; });
  } else if (!impl_->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return impl_->signalled; })) {
    return false;
  }
  impl_->signalled = false;
  return true;
}

namespace {
struct ThreadStart {
  void (*fn)(void*);
  void* arg;
};
}  // namespace

// Refuses to start while a thread is still held; handle_ owns the std::thread until Join.
bool Thread::Start(void (*fn)(void*), void* arg, bool timeCritical) {
  if (handle_) return false;
  auto* thread = new std::thread([fn, arg] { fn(arg); });
  if (timeCritical) {
    // Best effort: without the privilege the thread simply runs at the
    // normal priority.
    sched_param param{};
    // Asks for the highest FIFO real-time priority; the result is ignored.
    param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    (void)pthread_setschedparam(thread->native_handle(), SCHED_FIFO, &param);
  }
  handle_ = thread;
  return true;
}

// Deletes the thread and clears handle_, so Start may be called again afterwards.
void Thread::Join() {
  auto* thread = static_cast<std::thread*>(handle_);
  if (!thread) return;
  if (thread->joinable()) thread->join();
  delete thread;
  handle_ = nullptr;
}

Thread::~Thread() { Join(); }

void Srand(uint32_t seed) { detail::g_randState = seed; }

// A linear congruential step that returns bits 16 to 30, a value from 0 to 32767. From seed 1 the
// state becomes 214013 + 2531011 = 2745024, and 2745024 >> 16 gives 41.
int Rand() {
  detail::g_randState = detail::g_randState * 214013u + 2531011u;
  return static_cast<int>((detail::g_randState >> 16) & 0x7FFF);
}

// ---------------------------------------------------------------------------
// Files.

void DataRootSet(const std::string& path) { detail::g_dataRoot = path.empty() ? std::string(".") : path; }
const std::string& DataRoot() { return detail::g_dataRoot; }

namespace {

// Folds only ASCII A to Z to lower case; every other byte must match exactly.
bool SameLetters(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

// Backslashes become slashes, and a relative name is placed under the data root. For example,
// "Data\\Sound.WAV" under "." first tries "./Data/Sound.WAV"; if that is missing, it resolves to
// "./data/sound.wav" when those are the names on disk.
std::string PathResolve(const char* name) {
  std::string mapped(name ? name : "");
  for (char& c : mapped) {
    if (c == '\\') c = '/';
  }
  bool absolute = !mapped.empty() && mapped[0] == '/';
  std::string base = absolute ? std::string() : detail::g_dataRoot;
  std::string full = absolute ? mapped : base + "/" + mapped;
  if (Exists(full)) return full;

  // Data copied from Windows may differ in letter case: match each component.
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= takes the final component, while empty components from "//" or a trailing slash are
  // skipped.
  while (start <= mapped.size()) {
    size_t slash = mapped.find('/', start);
    if (slash == std::string::npos) slash = mapped.size();
    if (slash > start) parts.push_back(mapped.substr(start, slash - start));
    start = slash + 1;
  }
  std::string path = absolute ? std::string() : base;
  bool matching = true;
  for (const std::string& part : parts) {
    std::string exact = path + "/" + part;
    // Once one component has no match, the rest are appended as given, and "." and ".." are always
    // kept as they are.
    if (!matching || Exists(exact) || part == "." || part == "..") {
      path = exact;
      if (!Exists(exact)) matching = false;
      continue;
    }
    std::string found;
    // The first directory entry that matches without regard to case wins, in whatever order
    // readdir returns them.
    if (DIR* dir = ::opendir(path.empty() ? "/" : path.c_str())) {
      while (dirent* entry = ::readdir(dir)) {
        if (SameLetters(part, entry->d_name)) {
          found = entry->d_name;
          break;
        }
      }
      ::closedir(dir);
    }
    if (found.empty()) {
      matching = false;
      path = exact;
    } else {
      path += "/" + found;
    }
  }
  return path;
}

bool File::Open(const char* name, unsigned access, FileDisposition disposition) {
  // Closing first means a failed Open leaves the File closed, never attached to the file it had
  // before.
  Close();
  int flags = O_CLOEXEC;
  bool read = (access & kFileRead) != 0;
  bool write = (access & kFileWrite) != 0;
  if (read && write) {
    flags |= O_RDWR;
  } else if (write) {
    flags |= O_WRONLY;
  } else {
    flags |= O_RDONLY;
  }
  switch (disposition) {
    case FileDisposition::OpenExisting: break;
    case FileDisposition::OpenAlways: flags |= O_CREAT; break;
    case FileDisposition::CreateAlways: flags |= O_CREAT | O_TRUNC; break;
    case FileDisposition::TruncateExisting: flags |= O_TRUNC; break;
  }
  // A truncating disposition without write access is refused.
  if ((flags & O_TRUNC) && !write) return false;
  std::string path = PathResolve(name);
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    // Root may write anything; a file without write bits still stands for a
    // read-only file and is refused for writing.
    if (write && (st.st_mode & 0222) == 0) return false;
  }
  // The test fault is checked after the real refusals, so a refused file fails the same way with
  // or without the fault.
  if (write && FaultNow(Fault::FileOpenWrite)) return false;
  // New files are created with mode 0644.
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return false;
  fd_ = fd;
  return true;
}

void File::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Reads until count bytes have arrived, end of file is reached or an error occurs, retrying on
// EINTR; it returns the bytes read, 0 if the file is closed.
size_t File::Read(void* buffer, size_t count) {
  if (fd_ < 0) return 0;
  size_t total = 0;
  auto* out = static_cast<uint8_t*>(buffer);
  while (total < count) {
    ssize_t n = ::read(fd_, out + total, count - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += static_cast<size_t>(n);
  }
  return total;
}

size_t File::Write(const void* buffer, size_t count) {
  if (fd_ < 0) return 0;
  // An injected write fault returns 0 without writing anything.
  if (FaultNow(Fault::FileWrite)) return 0;
  size_t total = 0;
  auto* in = static_cast<const uint8_t*>(buffer);
  while (total < count) {
    ssize_t n = ::write(fd_, in + total, count - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += static_cast<size_t>(n);
  }
  return total;
}

int64_t File::Size() {
  if (fd_ < 0) return -1;
  struct stat st;
  if (::fstat(fd_, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool File::Seek(int64_t offset) { return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0; }

bool File::Sync() { return fd_ >= 0 && ::fsync(fd_) == 0; }

// The buffer is sized from fstat and then cut to what was actually read. An empty file gives an
// empty string and true.
bool FileReadAll(const char* name, std::string& out) {
  File file;
  if (!file.Open(name, kFileRead, FileDisposition::OpenExisting)) return false;
  int64_t size = file.Size();
  if (size < 0) return false;
  out.resize(static_cast<size_t>(size));
  size_t got = file.Read(out.data(), out.size());
  out.resize(got);
  return true;
}

bool FileReplace(const char* name, const void* data, size_t size) {
  std::string path = PathResolve(name);
  // Refused as File::Open refuses it: a target without write permission
  // stands for a read-only file and stays as it is.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || (st.st_mode & 0222) == 0)) return false;
  if (FaultNow(Fault::FileOpenWrite)) return false;
  // The temporary file sits beside the target and carries the process id, so the rename stays
  // within one directory.
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = !FaultNow(Fault::FileWrite);
  size_t total = 0;
  auto* in = static_cast<const uint8_t*>(data);
  while (ok && total < size) {
    ssize_t n = ::write(fd, in + total, size - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    total += static_cast<size_t>(n);
  }
  // The data is flushed to disk before the rename, so the target is either the old file or the
  // complete new one.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  // Any failure, including an injected write fault, removes the temporary file and leaves the
  // target untouched.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// ---------------------------------------------------------------------------
// Display.

bool DisplayCreate(WindowHandle window) { return window != nullptr && Current().DisplayCreate(); }
bool DisplayCooperate() { return Current().DisplayCooperate(); }

// The kept frame becomes width*height zero bytes and counts as not presented until the next
// DisplayPresent.
bool DisplayModeSet(int width, int height) {
  if (!Current().DisplayModeSet(width, height)) return false;
  detail::g_frameWidth = width;
  detail::g_frameHeight = height;
  detail::g_frame.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  detail::g_framePresented = false;
  return true;
}

void DisplayRelease() {
  Current().DisplayRelease();
  detail::g_frame.clear();
  detail::g_frameWidth = detail::g_frameHeight = 0;
  detail::g_framePresented = false;
}

// Copies w bytes from each of h rows spaced pitch bytes apart, so pitch may exceed the width.
// Nothing happens before a mode set or when pixels is null.
void DisplayPresent(const uint8_t* pixels, int pitch) {
  int w = detail::g_frameWidth;
  int h = detail::g_frameHeight;
  if (w <= 0 || h <= 0 || !pixels) return;
  for (int y = 0; y < h; ++y) {
    std::memcpy(&detail::g_frame[static_cast<size_t>(y) * static_cast<size_t>(w)],
                pixels + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(w));
  }
  detail::g_framePresented = true;
  ++detail::g_presentCount;
  Current().DisplayShow(detail::g_frame.data(), w, h, detail::g_palette);
}

void DisplayPaletteSet(const PaletteEntry* entries, int first, int count) {
  // Out-of-range requests are clipped: first 250 with count 10 writes only entries 250 to 255.
  if (first < 0 || count <= 0 || first >= 256) return;
  if (first + count > 256) count = 256 - first;
  for (int i = 0; i < count; ++i) detail::g_palette[first + i] = entries[i];
  // The palette is hardware state: what is on the screen changes at once.
  if (detail::g_framePresented) {
    Current().DisplayShow(detail::g_frame.data(), detail::g_frameWidth, detail::g_frameHeight, detail::g_palette);
  }
}

void DisplayPaletteGet(PaletteEntry* entries, int first, int count) {
  if (first < 0 || count <= 0 || first >= 256) return;
  if (first + count > 256) count = 256 - first;
  for (int i = 0; i < count; ++i) entries[i] = detail::g_palette[first + i];
}

uint64_t DisplayLossCount() { return detail::g_displayLosses.load(); }

// g++ alone is asked: clang has no such attribute, and the row is correct
// either way.
#if defined(__GNUC__) && !defined(__clang__)
#define KORVANTIS_SCALAR [[gnu::optimize("no-tree-vectorize")]]
#else
#define KORVANTIS_SCALAR
#endif

namespace {

// One row through the 32-bit palette, eight pixels read at once. The
// lookups stay scalar: emulated gathers cost more than plain loads.
KORVANTIS_SCALAR void FrameRowToArgb(const uint8_t* __restrict src, int width, const uint32_t* __restrict colour,
                                     uint32_t* __restrict dst) {
  static_assert(std::endian::native == std::endian::little, "byte k of the word is pixel k");
  int x = 0;
  // Whole blocks of eight pixels come first, then the rest one at a time: a width of 13 gives one
  // block and five single pixels.
  for (; x + 8 <= width; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, src + x, 8);
    for (int k = 0; k < 8; ++k) dst[x + k] = colour[(eight >> (8 * k)) & 0xFF];
  }
  for (; x < width; ++x) dst[x] = colour[src[x]];
}

}  // namespace

// The colour table is built once per call with alpha 0xFF. The source pitch is in bytes and the
// output pitch in 32-bit pixels.
void FrameToArgb(const uint8_t* pixels, int width, int height, int pitch, const PaletteEntry* palette, uint32_t* out,
                 int outPitch) {
  uint32_t colour[256];
  for (int i = 0; i < 256; ++i) {
    colour[i] = 0xFF000000u | (uint32_t{palette[i].red} << 16) | (uint32_t{palette[i].green} << 8) | palette[i].blue;
  }
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(y) * pitch;
    uint32_t* dst = out + static_cast<ptrdiff_t>(y) * outPitch;
    FrameRowToArgb(src, width, colour, dst);
  }
}

// ---------------------------------------------------------------------------
// Input and audio: straight to the backend.

bool InputCreate() { return Current().InputCreate(); }
bool KeyboardCreate() { return Current().KeyboardCreate(); }
bool KeyboardAcquire() { return Current().KeyboardAcquire(); }
void KeyboardRelease() { Current().KeyboardRelease(); }
ReadResult KeyboardRead(uint8_t state[256]) { return Current().KeyboardRead(state); }
int JoystickEnumerate() { return Current().JoystickEnumerate(); }
bool JoystickOpen(int index) { return Current().JoystickOpen(index); }
void JoystickClose(int index) { Current().JoystickClose(index); }
bool JoystickAcquire(int index) { return Current().JoystickAcquire(index); }
bool JoystickPoll(int index) { return Current().JoystickPoll(index); }
ReadResult JoystickRead(int index, JoystickState& state) { return Current().JoystickRead(index, state); }
void InputRelease() { Current().InputRelease(); }

// The window handle is not used; audio set-up goes straight to the backend.
bool AudioCreate(WindowHandle) { return Current().AudioCreate(); }
bool AudioCooperate() { return Current().AudioCooperate(); }
bool AudioStart(AudioMixFn fn, void* user) { return Current().AudioStart(fn, user); }
void AudioLock() { Current().AudioLock(); }
void AudioUnlock() { Current().AudioUnlock(); }
void AudioRelease() { Current().AudioRelease(); }

}  // namespace host
