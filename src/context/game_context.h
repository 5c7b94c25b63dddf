// The state shared by every scene and both characters: settings, mode and
// ladder state, round state, menu input, system pictures and sounds, the
// fight's master palette, the effect pool, screen effects and the replay
// stream.
#pragma once

#include <cstdint>
#include <memory>

#include "context/effect_types.h"
#include "context/frame_list.h"
#include "context/replay_file.h"
#include "context/stage_animation_base.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"

enum class GameMode : uint8_t { Ladder = 0, Training = 1, VersusCpu = 3, Versus = 4, Replay = 5, Demo = 6 };
enum class ReplayMode : uint8_t { Off = 0, Play = 1, Record = 2 };

// Sound effect id meaning "no sound" in effect, sub-object and character
// sound requests.
constexpr uint8_t NoSound = 255;
constexpr int kSoundEffectCount = 65;
constexpr const char* kEffectPatternFile = "system\\effect\\effect.pat";
constexpr int kEffectPictureCount = 920;

// flashMode values.
enum : uint8_t { kFlashOff = 0, kFlashWhite = 1, kFlashBlack = 255 };

class GameContext {
 public:
  GameContext(Graphics* graphics, Input* input, Sound* sound);
  ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // Clears the fight state; run by the constructor and by the battle set-up
  // before every fight. Camera requests, settings, mode and ladder state
  // stay.
  void BattleReset();
  // Once per frame before menuX, menuY and menuPressed are read.
  void MenuInputUpdate();
  // extraContent = 1 when the data file of character cubrin can be opened.
  void ExtraContentCheck();
  // Whether the data root holds any of the files the start reads first (the
  // effect patterns and pictures, the object picture, the first sound
  // effect). A folder with none of them holds no data set at all.
  static bool StartFilesPresent();

  // --- Audio cues ---
  // The 65 sound effects "wave\se\NN.wav", each at -500.
  void SoundEffectsLoad();
  // Restarts sound effect 0..64 from its beginning; any other id (NoSound
  // among them) plays nothing.
  void SoundEffectPlay(int id);
  // Replaces the music by "wave\bgm\bgmNN.wav" at full volume, looping
  // except for pieces 2, 3, 4 and 9. The result of Sound::Play, or 0 when
  // the piece could not be loaded.
  int BgmPlay(int n);
  void BgmStop();
  // Starts a music fade from bgmVolume toward target (hundredths of a
  // decibel) by step per battle frame; TimersTick runs it.
  void BgmFadeTo(int32_t target, int16_t step);

  // --- System pictures ---
  // The effect pictures of "system\effect\effect.dat", the object picture
  // and its 80 colours at palette entries 175..254, and its colour key.
  void SystemPicturesLoad();
  // Decodes the first picture of a picture file into out; its colours are
  // not loaded. out stays as it was when the file cannot be read.
  void PictureLoad(std::unique_ptr<Surface>& out, const char* fileName, uint8_t runBase, uint8_t colourBase);

  // --- Screen effects and timers, each once per battle frame ---
  // The hide timers, then the music fade.
  void TimersTick();
  // Called by the camera update.
  void ShakeUpdate();
  void FlashUpdate();
  // A flash to white or black from the current level: in frames to reach
  // it, hold frames at it, out frames back to none.
  void FlashWhiteStart(int32_t inFrames, int32_t holdFrames, int32_t outFrames);
  void FlashBlackStart(int32_t inFrames, int32_t holdFrames, int32_t outFrames);
  // backdropTimer counts drawn frames: halved when only every second frame
  // is drawn.
  void BackdropTimerSet(int32_t frames);
  // A duration given in frames of a game that draws every frame, as the
  // number of frames actually drawn: halved (toward zero) when only every
  // second frame is drawn. Timers that count drawn frames are set through it.
  int32_t DrawnFrames(int32_t frames) const { return drawEveryFrame == 0 ? frames / 2 : frames; }
  // The battle applies the request at its next frame.
  void TicksPerFrameRequest(uint8_t n);

  // --- Devices and menu input ---
  Graphics* graphics = nullptr;
  Input* input = nullptr;
  Sound* sound = nullptr;
  int8_t menuX[2] = {};
  int8_t menuY[2] = {};
  uint8_t menuPressed[4][2] = {};
  int32_t menuHeld[4][2] = {};

  // --- System pictures and sound ---
  std::unique_ptr<Surface> effectPictures[kEffectPictureCount];
  std::unique_ptr<Surface> stagePicture;
  std::unique_ptr<Surface> backdropPicture;
  std::unique_ptr<Surface> objectPicture;
  uint8_t objectColourKey = 0;
  uint16_t seChannels[kSoundEffectCount] = {};
  uint16_t bgmChannel = NoChannel;
  int32_t bgmVolumeTarget = 0;
  int32_t bgmVolume = 0;
  int16_t bgmVolumeStep = 0;

  // --- Stage and palette ---
  uint8_t stageNumber = 0;
  uint8_t darkenSide = 0;
  PaletteEntry palette[256] = {};
  std::unique_ptr<StageAnimationBase> stageAnimation;

  // --- Fight set-up and mode ---
  GameMode gameMode = GameMode::Ladder;
  int32_t altPalette[2] = {};
  uint8_t extraContent = 0;
  uint8_t humanSide = 0;
  uint8_t cpuControlled[2] = {};
  uint8_t dummyStance = 0;
  int32_t dummyAutoGuard = 0;
  uint8_t cpuLevel = 0;
  uint8_t effectBursts = 0;
  int32_t drawEveryFrame = 0;
  uint8_t damageLevel = 0;
  uint8_t roundsSetting = 0;
  int32_t frameParity = 0;

  // --- Rounds, ladder and continue ---
  uint8_t winnerSide = 0;
  uint8_t roundNumber = 0;
  uint8_t roundsToWin = 0;
  uint8_t roundPhase = 0;
  int32_t roundOver = 0;
  uint8_t ladderNumber = 0;
  uint32_t defeatedMask = 0;
  // Bit n: stage n was fought on since the ladder began.
  uint32_t stagesPlayedMask = 0;
  uint8_t continued = 0;
  uint8_t continueLadderNumber = 0;

  // --- Screen effects and timers ---
  int16_t hudHideTimer = 0;
  int16_t objectHideTimer = 0;
  double shakeAmplitude = 0;
  int32_t shakeHold = 0;
  int32_t shakeOffsetX = 0;
  int32_t shakeOffsetY = 0;
  double shakeAngleX = 0;
  double shakeAngleY = 0;
  double flashLevel = 0;
  int32_t flashHold = 0;
  uint8_t flashMode = 0;
  int32_t flashInFrames = 0;
  int32_t flashOutFrames = 0;
  int32_t backdropTimer = 0;
  int32_t ticksPerFrameRequested = 0;
  uint8_t ticksPerFrameRequest = 0;

  // --- Camera requests and view ---
  int32_t cameraBiasX = 0;
  int32_t cameraBiasY = 0;
  int32_t cameraBiasXFrames = 0;
  int32_t cameraBiasYFrames = 0;
  struct ViewRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
  } viewRect;
  double stageParallax = 1.0;

  // --- Replay state ---
  uint8_t replaySlotRow = 0;
  uint8_t replaySlotPage = 0;
  ReplayMode replayMode = ReplayMode::Off;
  uint8_t replayVersion = 0;
  ReplayFile replayFile;

  // --- Effect pool ---
  // Reads the effect patterns once at start-up: one sequence per entry, in
  // file order, sprite values only, durations in frames. Without the file
  // the table is empty: every effect is freed at its first update, the
  // announcer's handing on at once so that the round still begins.
  void EffectPatternsLoad();
  // Takes the slot at effectNext, whatever it held, and moves effectNext on.
  void EffectSpawn(const EffectDesc& desc);
  // Moves effectNext on past protected slots (at most 640 steps), dropping
  // the oldest effect from the passes when the ring is full.
  void EffectNextAdvance();
  void EffectFree(int index);
  // Marks every slot free and unprotected (the fight reset also sets
  // effectNext = effectOldest = 0).
  void EffectSlotsClear();
  // Runs every live effect once, oldest first; effects spawned during the
  // pass run in it too.
  void EffectUpdateAll();
  // The script of one effect's type, then (for most types) its animation.
  void EffectUpdate(int index);
  void EffectDrawLayer(int32_t scrollX, int32_t scrollY, uint8_t layer);
  // False for an effect that can never be shown: its type has no sequence or
  // a sequence without frames, or a frame names a picture beyond the sheet.
  bool EffectUsable(uint16_t type) const;

  int16_t effectNext = 0;    // the slot the next spawn fills
  int16_t effectOldest = 0;  // passes run from here up to, not including, effectNext
  int32_t effectActive[kEffectSlotCount] = {};
  int32_t effectProtect[kEffectSlotCount] = {};
  EffectSlot effects[kEffectSlotCount] = {};
  SpriteTable effectPatterns;
  // The rings' particle index and the turns of the two rings of the double
  // ring, in degrees.
  int32_t ringCounter = 0;
  int32_t ringAngleA = 0;
  int32_t ringAngleB = 0;

 private:
  void BgmFadeStep();
};
