#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "host/backend.h"
#include "host/sdl/box_locale.h"
#include "host/sdl/sdl_keymap.h"

namespace host::detail {
namespace {

// SDL shows a message box from a process it forks for the purpose, and waits
// for it. While a box opens, every process forked reports its id down this
// pipe (-1: no box is opening), so that the box can be taken down when the
// game is asked to close.
std::atomic<int> g_boxChildReport{-1};

void BoxChildReport() {
  const int fd = g_boxChildReport.load();
  if (fd < 0) return;
  const pid_t pid = getpid();
  (void)!write(fd, &pid, sizeof pid);
}

// How often a box's wait looks for a termination request.
constexpr auto kBoxPoll = std::chrono::milliseconds(20);

// SDL's video drivers that show nothing. With no display to reach, SDL falls
// back on one of them by itself: the game would then run on unseen and never
// end, and its message boxes, shown through X all the same, would treat that
// driver's screens as X screens.
bool VideoDriverShowsNothing(const char* name) {
  for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
    if (std::strcmp(name, unseen) == 0) return true;
  }
  return false;
}

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override {
    AudioRelease();
    InputRelease();
    DisplayRelease();
    WindowClose();
    if (videoStarted_) SDL_Quit();
  }

  bool ClockIsVirtual() const override { return false; }
  bool FaultNow(Fault) const override { return false; }

  uint32_t TimeGetTime() override {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
  }
  int64_t TimeSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void VirtualWait(int) override {}

  bool WindowClassRegister() override {
    if (videoStarted_) return true;
    // The first call of the game, before any thread of its own: the one
    // moment the environment can be changed safely.
    BoxLocalePrepare();
    // Termination signals are the shell's to turn into a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Such a driver is taken only when it was asked for by name.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked == nullptr || *asked == '\0') && driver != nullptr && VideoDriverShowsNothing(driver)) {
      std::fprintf(stderr, "(no display to show the game on: SDL found only its %s video driver)\n", driver);
      SDL_Quit();
      return false;
    }
    videoStarted_ = true;
    return true;
  }

  bool WindowOpen(const char* title) override {
    SDL_DisplayMode mode;
    int w = 640, h = 480;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      w = mode.w;
      h = mode.h;
    }
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                               SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    return window_ != nullptr;
  }

  void WindowClose() override {
    DisplayRelease();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  void EventsPump() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: Post(kMsgClose, 0); break;
        case SDL_WINDOWEVENT:
          switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: Post(kMsgClose, 0); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Post(kMsgActivateApp, 1); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              keyboardLost_ = true;
              Post(kMsgActivateApp, 0);
              break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              Reshow();
              break;
            default: break;
          }
          break;
        default: break;
      }
    }
  }

  void EventsWait() override { SDL_WaitEventTimeout(nullptr, 10); }

  // The box waits on a thread of its own while this one watches for a
  // termination request, which takes the box's processes down: the box
  // returns as if answered and the game goes on to close. (A box SDL could
  // not fork for stays until it is answered.)
  void MessageBoxShow(bool owned, const char* text, const char* caption) override {
    static const bool reporting = pthread_atfork(nullptr, nullptr, BoxChildReport) == 0;
    SDL_Window* parent = owned ? window_ : nullptr;
    int report[2] = {-1, -1};
    if (!reporting || pipe2(report, O_CLOEXEC | O_NONBLOCK) != 0) report[0] = report[1] = -1;
    g_boxChildReport.store(report[1]);
    std::atomic<bool> done{false};
    int result = 0;
    std::string error;
    std::thread box([&] {
      result = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption ? caption : "Error", text, parent);
      if (result != 0) error = SDL_GetError();
      done.store(true);
    });
    std::vector<pid_t> children;
    size_t ended = 0;
    while (!done.load()) {
      pid_t pid;
      while (report[0] >= 0 && read(report[0], &pid, sizeof pid) == static_cast<ssize_t>(sizeof pid)) {
        children.push_back(pid);
      }
      if (Terminating()) {
        for (; ended < children.size(); ++ended) kill(children[ended], SIGKILL);
      }
      std::this_thread::sleep_for(kBoxPoll);
    }
    box.join();
    g_boxChildReport.store(-1);
    for (int fd : report) {
      if (fd >= 0) close(fd);
    }
    if (result != 0 && !Terminating()) {
      // The copy on standard error is then all the player gets; say why.
      std::fprintf(stderr, "(the message box could not be shown: %s)\n", error.c_str());
    }
  }

  void CursorShow(bool show) override {
    if (videoStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }

  bool DisplayCreate() override {
    if (!window_) return false;
    // No vsync: the pacing thread is the game's only clock.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }

  bool DisplayCooperate() override { return renderer_ != nullptr; }

  bool DisplayModeSet(int width, int height) override {
    if (!renderer_) return false;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = width;
    height_ = height;
    return true;
  }

  void DisplayRelease() override {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    lastPixels_ = nullptr;
  }

  void DisplayShow(const uint8_t* pixels, int width, int height, const PaletteEntry* palette) override {
    lastPixels_ = pixels;
    lastPalette_ = palette;
    if (!renderer_ || !texture_ || width != width_ || height != height_) return;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) != 0) return;
    FrameToArgb(pixels, width, height, width, palette, static_cast<uint32_t*>(locked), pitch / 4);
    SDL_UnlockTexture(texture_);

    // The largest whole enlargement that fits, centred, nearest-neighbour.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    int scale = std::max(1, std::min(outW / width, outH / height));
    SDL_Rect dst{(outW - width * scale) / 2, (outH - height * scale) / 2, width * scale, height * scale};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  bool InputCreate() override {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    inputStarted_ = true;
    return true;
  }
  bool KeyboardCreate() override { return inputStarted_ && videoStarted_; }
  bool KeyboardAcquire() override {
    keyboardLost_ = false;
    return KeyboardCreate();
  }
  void KeyboardRelease() override {}
  ReadResult KeyboardRead(uint8_t state[256]) override {
    if (!inputStarted_) return ReadResult::Failed;
    if (keyboardLost_) return ReadResult::Lost;
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    std::memset(state, 0, 256);
    for (int sc = 0; sc < count; ++sc) {
      if (!keys[sc]) continue;
      uint8_t dik = DikFromSdlScancode(sc);
      if (dik != 0) state[dik] = 0x80;
    }
    return ReadResult::Ok;
  }

  int JoystickEnumerate() override { return inputStarted_ ? std::max(0, SDL_NumJoysticks()) : 0; }
  bool JoystickOpen(int index) override {
    if (index < 0 || index >= 8) return false;
    if (joystick_[index]) return true;
    joystick_[index] = SDL_JoystickOpen(index);
    return joystick_[index] != nullptr;
  }
  void JoystickClose(int index) override {
    if (index < 0 || index >= 8 || !joystick_[index]) return;
    SDL_JoystickClose(joystick_[index]);
    joystick_[index] = nullptr;
  }
  bool JoystickAcquire(int index) override { return index >= 0 && index < 8 && joystick_[index] != nullptr; }
  bool JoystickPoll(int index) override {
    if (index < 0 || index >= 8 || !joystick_[index]) return false;
    SDL_JoystickUpdate();
    return SDL_JoystickGetAttached(joystick_[index]) == SDL_TRUE;
  }
  ReadResult JoystickRead(int index, JoystickState& state) override {
    if (index < 0 || index >= 8 || !joystick_[index]) return ReadResult::Failed;
    SDL_Joystick* js = joystick_[index];
    auto scale = [](Sint16 v) { return static_cast<int32_t>((static_cast<int64_t>(v) + 32768) * 2000 / 65535 - 1000); };
    state.x = SDL_JoystickNumAxes(js) > 0 ? scale(SDL_JoystickGetAxis(js, 0)) : 0;
    state.y = SDL_JoystickNumAxes(js) > 1 ? scale(SDL_JoystickGetAxis(js, 1)) : 0;
    // Many pads report their d-pad as a hat: it steers while the stick rests.
    if (SDL_JoystickNumHats(js) > 0 && state.x > -500 && state.x < 500 && state.y > -500 && state.y < 500) {
      Uint8 hat = SDL_JoystickGetHat(js, 0);
      if (hat & SDL_HAT_LEFT) state.x = -1000;
      if (hat & SDL_HAT_RIGHT) state.x = 1000;
      if (hat & SDL_HAT_UP) state.y = -1000;
      if (hat & SDL_HAT_DOWN) state.y = 1000;
    }
    int buttons = std::min(32, SDL_JoystickNumButtons(js));
    for (int b = 0; b < 32; ++b) state.buttons[b] = (b < buttons && SDL_JoystickGetButton(js, b)) ? 0x80 : 0;
    return ReadResult::Ok;
  }
  void InputRelease() override {
    for (int i = 0; i < 8; ++i) JoystickClose(i);
    if (inputStarted_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    inputStarted_ = false;
  }

  bool AudioCreate() override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    return true;
  }
  bool AudioCooperate() override { return audioStarted_; }
  bool AudioStart(AudioMixFn fn, void* user) override {
    if (!audioStarted_) return false;
    if (audioDevice_) return true;
    mixFn_ = fn;
    mixUser_ = user;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlBackend::AudioCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice_ == 0) return false;
    SDL_PauseAudioDevice(audioDevice_, 0);
    return true;
  }
  void AudioLock() override {
    if (audioDevice_) SDL_LockAudioDevice(audioDevice_);
  }
  void AudioUnlock() override {
    if (audioDevice_) SDL_UnlockAudioDevice(audioDevice_);
  }
  void AudioRelease() override {
    if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
    audioDevice_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    mixFn_ = nullptr;
  }

 private:
  static void AudioCallback(void* user, Uint8* stream, int len) {
    auto* self = static_cast<SdlBackend*>(user);
    std::memset(stream, 0, static_cast<size_t>(len));
    if (self->mixFn_) self->mixFn_(self->mixUser_, reinterpret_cast<int16_t*>(stream), len / 4);
  }

  void Post(uint32_t id, uint64_t wParam) {
    if (window_) QueuePost(Message{CurrentWindow(), id, wParam, 0});
  }

  void Reshow() {
    if (lastPixels_ && lastPalette_) DisplayShow(lastPixels_, width_, height_, lastPalette_);
  }

  bool videoStarted_ = false;
  bool inputStarted_ = false;
  bool audioStarted_ = false;
  bool keyboardLost_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  const uint8_t* lastPixels_ = nullptr;
  const PaletteEntry* lastPalette_ = nullptr;
  SDL_Joystick* joystick_[8] = {};
  SDL_AudioDeviceID audioDevice_ = 0;
  AudioMixFn mixFn_ = nullptr;
  void* mixUser_ = nullptr;
};

}  // namespace

Backend* MakeSdlBackend() { return new SdlBackend; }

}  // namespace host::detail
