#include "context/game_context.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "host/host.h"
#include "platform/config_file.h"

namespace {

// key.ini bytes of the settings; byte 33 at 0 means "never saved".
constexpr uint8_t kIniCpuLevel = 33;
constexpr uint8_t kIniDrawEveryFrame = 34;
constexpr uint8_t kIniEffectBursts = 35;
constexpr uint8_t kIniDamageLevel = 36;
constexpr uint8_t kIniRoundsSetting = 38;

constexpr const char* kExtraContentFile = "cubrin\\cubrin.dat";
constexpr const char* kEffectPictureFile = "system\\effect\\effect.dat";
constexpr const char* kObjectPictureFile = "system\\object.dat";

// Effect pictures are run-length coded in colours 0..80 and drawn with the
// object picture's 80 colours.
constexpr uint8_t kEffectRunBase = 81;
constexpr int kObjectColourCount = 80;

constexpr int32_t kSoundEffectVolume = -500;

// Degrees to radians as the game always computed it, with pi as 3.141592.
constexpr double kShakeRadians = 0.01745328888888889;

// Menu buttons A..D are input bits 4..7.
constexpr int kMenuButtons = 4;

std::string NumberedName(const char* prefix, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return std::string(prefix) + digits + ".wav";
}

}  // namespace

GameContext::GameContext(Graphics* graphics_, Input* input_, Sound* sound_)
    : graphics(graphics_), input(input_), sound(sound_) {
  replayFile.endFlag = 0;
  stageNumber = 0;
  for (uint16_t& channel : seChannels) channel = NoChannel;
  bgmChannel = NoChannel;
  for (auto& picture : effectPictures) picture.reset();
  stagePicture.reset();
  backdropPicture.reset();
  objectPicture.reset();
  stageAnimation.reset();

  // The bytes are kept as the file holds them; whoever indexes a table by
  // one checks it there.
  if (uint8_t cpu = ConfigByteRead(kIniCpuLevel); cpu != 0) {
    cpuLevel = cpu;
    drawEveryFrame = ConfigByteRead(kIniDrawEveryFrame) - 1;
    effectBursts = static_cast<uint8_t>(ConfigByteRead(kIniEffectBursts) - 1);
    damageLevel = ConfigByteRead(kIniDamageLevel);
    roundsSetting = ConfigByteRead(kIniRoundsSetting);
  } else {
    cpuLevel = 2;
    drawEveryFrame = 1;
    effectBursts = 1;
    damageLevel = 2;
    roundsSetting = 2;
  }

  ExtraContentCheck();
  BattleReset();
}

GameContext::~GameContext() {
  for (auto& picture : effectPictures) picture.reset();
  stagePicture.reset();
  backdropPicture.reset();
  objectPicture.reset();
  for (uint16_t& channel : seChannels) {
    if (channel != NoChannel) sound->ChannelFree(channel);
    channel = NoChannel;
  }
  if (bgmChannel != NoChannel) sound->ChannelFree(bgmChannel);
  bgmChannel = NoChannel;
  effectPatterns.Reset(0);
  stageAnimation.reset();
  replayFile.Close();
}

void GameContext::BattleReset() {
  effectNext = 0;
  effectOldest = 0;
  EffectSlotsClear();
  shakeAmplitude = 0;
  shakeAngleX = 0;
  shakeAngleY = 0;
  shakeHold = 0;
  shakeOffsetX = 0;
  shakeOffsetY = 0;
  flashLevel = 0;
  flashHold = 0;
  flashInFrames = 0;
  flashOutFrames = 0;
  flashMode = kFlashOff;
  backdropTimer = 0;
  hudHideTimer = 0;
  objectHideTimer = 0;
  ticksPerFrameRequested = 0;
  // The music keeps its real volume: only the fade's own view is reset.
  bgmVolumeStep = 0;
  bgmVolume = 0;
  dummyStance = 0;
  dummyAutoGuard = 0;
  roundNumber = 1;
  roundPhase = 1;
  roundOver = 0;
}

void GameContext::MenuInputUpdate() {
  for (int side = 0; side < 2; ++side) {
    const uint8_t b = input->Read(side);
    menuX[side] = 0;
    menuY[side] = 0;
    for (int button = 0; button < kMenuButtons; ++button) menuPressed[button][side] = 0;
    // Up beats down and left beats right when both are held.
    if (b & kInputUp) {
      menuY[side] = -1;
    } else if (b & kInputDown) {
      menuY[side] = 1;
    }
    if (b & kInputLeft) {
      menuX[side] = -1;
    } else if (b & kInputRight) {
      menuX[side] = 1;
    }
    for (int button = 0; button < kMenuButtons; ++button) {
      if (b & (kInputA << button)) {
        if (menuHeld[button][side] == 0) menuPressed[button][side] = 1;
        menuHeld[button][side] = 1;
      } else {
        menuHeld[button][side] = 0;
      }
    }
  }
}

bool GameContext::StartFilesPresent() {
  const std::string firstSound = NumberedName("wave\\se\\", 0);
  for (const char* name : {kEffectPatternFile, kEffectPictureFile, kObjectPictureFile, firstSound.c_str()}) {
    host::File file;
    if (file.Open(name, host::kFileRead, host::FileDisposition::OpenExisting)) return true;
  }
  return false;
}

void GameContext::ExtraContentCheck() {
  host::File file;
  extraContent = file.Open(kExtraContentFile, host::kFileRead, host::FileDisposition::OpenExisting) ? 1 : 0;
  file.Close();
}

// ---------------------------------------------------------------------------
// Audio cues

void GameContext::SoundEffectsLoad() {
  for (int id = 0; id < kSoundEffectCount; ++id) {
    seChannels[id] = sound->WaveLoad(NumberedName("wave\\se\\", id).c_str());
    sound->VolumeSet(seChannels[id], kSoundEffectVolume);
  }
}

void GameContext::SoundEffectPlay(int id) {
  if (id < 0 || id >= kSoundEffectCount) return;
  if (seChannels[id] != NoChannel) sound->Play(seChannels[id], 0);
}

int GameContext::BgmPlay(int n) {
  const std::string name = NumberedName("wave\\bgm\\bgm", n);
  BgmStop();
  bgmChannel = sound->WaveLoad(name.c_str());
  sound->LoopPointsRead(name.c_str());
  if (bgmChannel == NoChannel) return 0;
  // The result screen's pieces play once; every other piece loops. A new
  // buffer plays at full volume whatever bgmVolume says.
  const bool once = n == 2 || n == 3 || n == 4 || n == 9;
  return sound->Play(bgmChannel, once ? 0 : 1);
}

void GameContext::BgmStop() {
  if (bgmChannel == NoChannel) return;
  sound->Stop(bgmChannel);
  sound->ChannelFree(bgmChannel);
  bgmChannel = NoChannel;
}

void GameContext::BgmFadeTo(int32_t target, int16_t step) {
  bgmVolumeTarget = target;
  bgmVolumeStep = step;
}

void GameContext::BgmFadeStep() {
  if (bgmVolumeStep <= 0) return;
  // The volume only moves toward the target and stops on it, so it never
  // leaves the range between where the fade started and the target.
  if (bgmVolume >= bgmVolumeTarget) {
    bgmVolume -= bgmVolumeStep;
    if (bgmVolume <= bgmVolumeTarget) {
      bgmVolume = bgmVolumeTarget;
      bgmVolumeStep = 0;
    }
  } else {
    bgmVolume += bgmVolumeStep;
    if (bgmVolume >= bgmVolumeTarget) {
      bgmVolume = bgmVolumeTarget;
      bgmVolumeStep = 0;
    }
  }
  sound->VolumeSet(bgmChannel, bgmVolume);
}

// ---------------------------------------------------------------------------
// System pictures

void GameContext::SystemPicturesLoad() {
  std::string file;
  if (host::FileReadAll(kEffectPictureFile, file)) {
    const std::span<const uint8_t> records = PictureRecords(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    size_t offset = 0;
    for (int i = 0; i < kEffectPictureCount; ++i) {
      // The walk ends with the file: the pictures after a damaged or
      // missing end stay null (and draw nothing).
      const std::span<const uint8_t> rest = records.subspan(offset);
      if (PictureRecordSize(rest, kEffectRunBase) == 0) break;
      const size_t used = graphics->SurfaceFromPicture(effectPictures[i], rest, kEffectRunBase, SystemColourBase);
      if (used == 0) {
        // The surface could not be made: say which picture, and try the
        // same record again for the next index. An empty record would fail
        // the same way for every index left (a message pair each): the walk
        // ends there instead, leaving the same pictures null.
        host::MessageBox(nullptr, std::to_string(i).c_str(), nullptr);
        if (PictureRecordEmpty(rest)) break;
        continue;
      }
      offset += used;
    }
  }

  PictureLoad(objectPicture, kObjectPictureFile, 0, SystemColourBase);
  graphics->PaletteLoad(palette, kObjectPictureFile, 0, SystemColourBase, kObjectColourCount);
  objectColourKey = graphics->SurfaceTopLeftPixel(objectPicture.get());
}

void GameContext::PictureLoad(std::unique_ptr<Surface>& out, const char* fileName, uint8_t runBase,
                              uint8_t colourBase) {
  graphics->PictureFileLoad(out, fileName, runBase, colourBase);
}

// ---------------------------------------------------------------------------
// Screen effects and timers

void GameContext::TimersTick() {
  if (objectHideTimer > 0) --objectHideTimer;
  if (hudHideTimer > 0) --hudHideTimer;
  BgmFadeStep();
}

void GameContext::ShakeUpdate() {
  if (shakeAmplitude < 1) return;
  shakeOffsetX = static_cast<int32_t>(shakeAmplitude * std::cos(shakeAngleX * kShakeRadians));
  shakeOffsetY = static_cast<int32_t>(shakeAmplitude * std::sin(shakeAngleY * kShakeRadians));
  // The angles run on from shake to shake; only BattleReset sets them back.
  shakeAngleX += 83;
  if (shakeAngleX >= 360) shakeAngleX -= 360;
  shakeAngleY += 107;
  if (shakeAngleY >= 360) shakeAngleY -= 360;
  if (shakeHold > 0) {
    --shakeHold;
  } else {
    shakeAmplitude *= 0.95;
  }
  if (shakeAmplitude < 1) {
    shakeAmplitude = 0;
    shakeOffsetX = 0;
    shakeOffsetY = 0;
  }
}

void GameContext::FlashWhiteStart(int32_t inFrames, int32_t holdFrames, int32_t outFrames) {
  flashInFrames = inFrames;
  flashMode = kFlashWhite;
  flashHold = holdFrames;
  flashOutFrames = outFrames;
}

void GameContext::FlashBlackStart(int32_t inFrames, int32_t holdFrames, int32_t outFrames) {
  flashInFrames = inFrames;
  flashMode = kFlashBlack;
  flashHold = holdFrames;
  flashOutFrames = outFrames;
}

void GameContext::FlashUpdate() {
  // The level falls back by 100 / outFrames a frame; without out frames (or
  // with a count below 1) it is gone at once.
  if (flashMode == kFlashWhite) {
    if (flashInFrames >= 1) {
      // Dividing by the frames left makes the rise linear and lands on 100
      // in the last in-frame.
      flashLevel += (100.0 - flashLevel) / flashInFrames;
      if (flashLevel > 100) flashLevel = 100;
      if (flashLevel > 0) {
        graphics->PaletteFadeWhite(palette, 1, 255, static_cast<uint8_t>(100 - static_cast<int32_t>(flashLevel)));
      }
      --flashInFrames;
    } else if (flashHold > 0) {
      --flashHold;
    } else if (flashLevel > 0) {
      flashLevel = flashOutFrames >= 1 ? flashLevel - 100.0 / flashOutFrames : 0;
      if (flashLevel <= 0) flashLevel = 0;
      graphics->PaletteFadeWhite(palette, 1, 255, static_cast<uint8_t>(100 - static_cast<int32_t>(flashLevel)));
    } else {
      flashMode = kFlashOff;
    }
  } else if (flashMode == kFlashBlack) {
    if (flashInFrames >= 1) {
      flashLevel -= (flashLevel + 100.0) / flashInFrames;
      if (flashLevel < -100) flashLevel = -100;
      if (flashLevel < 0) {
        graphics->PaletteFadeBlack(palette, 1, 255, static_cast<uint8_t>(static_cast<int32_t>(flashLevel) + 100));
      }
      --flashInFrames;
    } else if (flashHold > 0) {
      --flashHold;
    } else if (flashLevel >= 0) {
      flashMode = kFlashOff;
    } else {
      flashLevel = flashOutFrames >= 1 ? flashLevel + 100.0 / flashOutFrames : 0;
      if (flashLevel >= 0) flashLevel = 0;
      graphics->PaletteFadeBlack(palette, 1, 255, static_cast<uint8_t>(static_cast<int32_t>(flashLevel) + 100));
    }
  }
}

void GameContext::BackdropTimerSet(int32_t frames) { backdropTimer = DrawnFrames(frames); }

void GameContext::TicksPerFrameRequest(uint8_t n) {
  ticksPerFrameRequested = 1;
  ticksPerFrameRequest = n;
}
