/*
 * Holds the fade curves, the music volume curves and the blocking fade loop shared by the scenes.
 * FadeRun runs the scene's own Draw each step, then the palette fade of each range, then an
 * optional volume step, and paces the step with StepWait.
 */
#include "context/scene.h"

#include "platform/sound.h"

int FadePercentIn(int step) { return 5 * step; }
int FadePercentOut(int step) { return 100 - 5 * step; }
int FadePercentDim(int step) { return 100 - 3 * step; }
int FadePercentUndim(int step) { return 40 + 3 * step; }
int FadePercentDarkIn(int step) { return 2 * step; }
int FadePercentDarkOut(int step) { return 40 - 2 * step; }

int FadeVolumeLoading(int step) { return -500 - 100 * step; }
int FadeVolumeLeave(int step) { return -50 * step; }
int FadeVolumeSelect(int step) { return -25 * step; }
int FadeVolumeHold(int) { return 0; }

// now - t is unsigned, so the wait stays right when the millisecond counter wraps. t takes the
// actual time rather than t + waitMs, so an overshoot is not made up on the next step.
void StepWait(uint32_t& t, uint32_t waitMs) {
  uint32_t now;
  do {
    now = host::TimeGetTime();
  } while (now - t < waitMs);
  t = now;
}

Scene::Scene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2, GameContext* context,
             Graphics* graphics_, Input* input_, Sound* sound_)
    : hwnd(hwnd_),
      player1(*slot1),
      player2(*slot2),
      player1Slot(slot1),
      player2Slot(slot2),
      gameContext(context),
      graphics(graphics_),
      input(input_),
      sound(sound_) {}

void Scene::FadeRun(const PaletteEntry* source, std::initializer_list<FadeRange> ranges, int (*volume)(int step),
                    uint16_t musicChannel) {
  uint32_t t = host::TimeGetTime();
  // k runs from 0 to 20, so each curve reaches its end value on the last step; for example
  // FadePercentOut(20) = 0. Eleven even steps of 16 ms and ten odd ones of 15 ms make at least 326
  // ms.
  for (int k = 0; k < FadeSteps; ++k) {
    Draw();
    for (const FadeRange& range : ranges) {
      auto percent = static_cast<uint8_t>(range.percent(k));
      if (range.toWhite) {
        graphics->PaletteFadeWhite(source, range.from, range.to, percent);
      } else {
        graphics->PaletteFadeBlack(source, range.from, range.to, percent);
      }
    }
    if (volume) sound->VolumeSet(musicChannel, volume(k));
    // Busy-wait: the pacing thread's signal is ignored during a fade.
    StepWait(t, (k % 2 == 0) ? 16u : 15u);
  }
}
