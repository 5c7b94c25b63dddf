// The fight: one battle between the two characters in the character slots,
// from its fade-in through the rounds to the match-over slow motion, with
// the function keys, the replay stream's per-frame words, the camera and the
// whole picture of the fight.
//
// Everything a fight needs is prepared before the scene is entered (the
// characters loaded, the stage and its animation loaded, the context reset,
// the replay file opened); the scene only runs it. It owns nothing, but it
// deletes the characters and the stage animation when a fight ends early or
// after a replay.
#pragma once

#include <cstdint>

#include "battle/number_draw.h"
#include "context/frame_types.h"
#include "context/scene.h"

class BattleScene : public Scene {
 public:
  // Fight ticks per frame: normally, and in the match-over slow motion.
  static constexpr uint8_t kTicksPerFrame = 3;
  static constexpr uint8_t kMatchOverTicksPerFrame = 1;
  // Frames of the match-over phase; the first half fades to white.
  static constexpr double MatchOverFadeFrames = 200;
  static constexpr double kMatchOverWhiteFrames = 100;
  // The training presets' values when none is set.
  static constexpr int16_t kHeatPresetNone = 0;
  static constexpr int16_t kLifePresetFull = 9999;
  static constexpr int kDigitStripCount = 3;

  BattleScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
              GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  // One whole picture of the fight, presented.
  void Draw() override;
  // One frame: 3 stay, 5 result, 8 replay menu, 1 character select, 0 title.
  SceneId Update() override;
  // Escape, F4 to F8 and the replay stream's per-frame words.
  void PollSystemKeys() override;
  // One frame of the match-over phase; 1 when the phase is over.
  int MatchOverFade();

  // --- Rounds and sounds, once per tick ---
  void RoundCall();
  void CharacterSoundsPlay();
  void EffectSoundsPlay();
  void RoundJudge();
  // F6 while a replay is recorded: the recording starts again from the
  // beginning of the same slot, with the fight reset.
  void ReplayRestart();

  // --- Camera and drawing ---
  void CameraUpdate();
  void StageDraw();
  void ShadowsDraw();
  void ScreenBordersDraw();

  // --- The battle display ---
  void LifeGaugesDraw();
  void GaugesDraw();
  void ComboDraw(CharacterBase& character);
  // Digits of strip `strip` from the object picture, right-aligned at x.
  void NumberDraw(int32_t x, int32_t y, uint32_t value, uint8_t strip, uint8_t spacing, bool blend);

  // No round over and no announcement pending: the round is being fought.
  bool RoundBeingFought() const;

  // --- Fields ---
  int32_t fpsFrames = 0;
  uint32_t fpsSampleTime = 0;
  int32_t framesPerSecond = 0;
  int32_t cameraWeightDefault = 0;
  int32_t cameraRateYDefault = -50;
  int32_t cameraWeight = 0;
  int32_t cameraRateY = -50;
  int32_t cameraX = -160;
  int32_t cameraY = 0;
  int32_t scrollX = 0;
  int32_t scrollY = 0;
  DigitStrip digitStrips[kDigitStripCount];
  int16_t heatPreset = kHeatPresetNone;
  int16_t lifePreset = kLifePresetFull;
  uint8_t ticksPerFrame = kTicksPerFrame;
  double matchOverFade = 0;
  int32_t paused = 0;
  // 1 while any of F5 to F8 is held: each of those keys acts once per press.
  int32_t functionKeyLatch = 0;

 protected:
  // One fight tick in the fixed order that the replay format depends on
  // (fight_tick.h). A test's scene may look at the state after each.
  virtual void TickRun();

 private:
  // The camera as at the start of every fight.
  void CameraReset();
  // Deletes both characters and the stage animation, emptying their slots.
  void FightObjectsDelete();
  // Closes the replay file and ends replay mode.
  void ReplayEnd();
  // Keys are down when bit 7 of their state byte is set.
  bool KeyDown(const uint8_t* keys, uint8_t code) const { return (keys[code] & 0x80) != 0; }
  void TrainingPresetsCopy();
  void ShadowDraw(const SpriteFrame& sprite, const Surface* picture, uint8_t colourKey, int32_t left, int32_t yTerm,
                  int8_t facing);
};
