// Loading a character's data and resetting it for a fight.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "character/character_base.h"
#include "context/game_context.h"
#include "context/pattern_file.h"
#include "host/host.h"
#include "platform/sound.h"

namespace {

// Character pictures are run-length coded with this run base.
constexpr uint8_t kCharacterRunBase = 128;
constexpr int kColoursPerSide = 40;

uint8_t SideColourBase(int8_t side) { return static_cast<uint8_t>(PlayerColourBase + kColoursPerSide * side); }

}  // namespace

std::string CharacterBase::DataName() const {
  // The name need not end in a zero when it fills its 16 bytes.
  return std::string(dataName, strnlen(dataName, kDataNameSize));
}

std::string CharacterBase::DataFileName(const std::string& suffix) const {
  const std::string name = DataName();
  return name + "\\" + name + suffix;
}

std::string CharacterBase::DataFolderFile(const std::string& relative) const { return DataName() + "\\" + relative; }

bool CharacterBase::FightCounts() const {
  if (!gameContext) return false;
  switch (gameContext->gameMode) {
    case GameMode::Training:
    case GameMode::VersusCpu:
    case GameMode::Versus: return true;
    case GameMode::Ladder: return gameContext->ladderNumber == 1;
    default: return false;
  }
}

void CharacterBase::DataLoad() {
  if (dataLoaded == 0) {
    PicturesLoad();
    PatternLoad();
    SoundsLoad();
    dataLoaded = 1;
  } else {
    // A character kept from the last fight only needs its colours again:
    // the colour choice or the side may have changed.
    ColoursLoad();
  }
  FightReset();
  if (cpuControlled == 0 && FightCounts()) {
    const std::string name = DataName();
    record.Load(name.c_str());
    record.playCount = RecordCountAdd(record.playCount);
    record.Save(name.c_str());
  }
}

void CharacterBase::ColoursLoad() {
  if (!gameContext || !graphics) return;
  const uint8_t base = SideColourBase(side);
  const bool alternate = (side == 0 || side == 1) && gameContext->altPalette[side] != 0;
  if (alternate) {
    const std::string name = DataFileName(std::to_string(colour + 1) + ".pal");
    if (graphics->PaletteLoad(gameContext->palette, name.c_str(), 0, base, kColoursPerSide) != 0) return;
  }
  graphics->PaletteLoad(gameContext->palette, DataFileName(".dat").c_str(), kColoursPerSide * colour, base,
                        kColoursPerSide);
}

void CharacterBase::PicturesLoad() {
  pictures.clear();
  pictures.resize(static_cast<size_t>(pictureMax) + 1);
  std::string file;
  if (graphics && host::FileReadAll(DataFileName(".dat").c_str(), file)) {
    const std::span<const uint8_t> records =
        PictureRecords(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    const uint8_t base = SideColourBase(side);
    size_t position = 0;
    // An empty record is reported once: a damaged stretch of file reads as a
    // row of them, and each would be reported again (two message boxes a
    // picture, hundreds of them).
    bool emptyReported = false;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const std::span<const uint8_t> rest = records.subspan(std::min(position, records.size()));
      if (emptyReported && PictureRecordEmpty(rest)) {
        position += PictureRecordSize(rest, kCharacterRunBase);
        continue;
      }
      size_t used = graphics->SurfaceFromCharacterPicture(pictures[i], rest, kCharacterRunBase, base);
      if (used == 0) {
        host::MessageBox(nullptr, std::to_string(i).c_str(), nullptr);
        // The record is still there: step over it so the pictures after it
        // keep their places. A record cut off by the end of the file ends
        // the loading.
        used = PictureRecordSize(rest, kCharacterRunBase);
        if (used == 0) break;
        if (PictureRecordEmpty(rest)) emptyReported = true;
      }
      position += used;
    }
  }
  ColoursLoad();
  colourKey = graphics ? graphics->SurfaceTopLeftPixel(pictures.empty() ? nullptr : pictures[0].get()) : 0;
}

void CharacterBase::PatternLoad() {
  if (spriteTable) PatternFileLoad(DataFileName(".pat").c_str(), PatternLayout::Character, *spriteTable, frameTable);
  for (SubObject& object : objects) object.spriteTable = spriteTable;
}

void CharacterBase::SoundsLoad() {
  if (!sound) return;
  for (int i = 0; i < kVoiceCount; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "wave\\%02d.wav", i);
    voices[i] = sound->WaveLoad(DataFolderFile(name).c_str());
    sound->VolumeSet(voices[i], -500);
  }
}

void CharacterBase::FightReset() {
  x = 240 + 160 * side;
  y = 0;
  facing = static_cast<int8_t>(1 - 2 * side);
  VelocityClear();
  pushSpeed = 0;
  hitLatch = 0;
  action = 0;
  frame = 0;
  frameTimer = 0;

  tintVariant = 1;
  tintFrames = 0;
  darkenFrames = 0;

  life = redLife = lifeShown = 9999;
  power = 0;
  heat = 0;
  maxMode = 0;
  roundsWon = 0;

  freezeOpponent = 0;
  hitStop = 0;
  groundDashes = airDashes = airActions = 0;
  backTimer = 0;
  stickHeld = 0;

  proration = 10000;
  comboShownRate = 10000;
  comboHits = 0;
  comboShownHits = 0;
  comboShownTimer = 0;

  armorTimer = noGuardTimer = invulnTimer = markerHideTimer = noKoTimer = 0;
  hurtGauge = 0;
  hitResult = 0;
  justGuardEnabled = 0;

  bufferedAttack = bufferedDash = 0;
  command = CommandNone;
  inputHistoryPos = 0;
  std::fill(std::begin(inputHistory), std::end(inputHistory), uint8_t{0});

  voiceRequest = kRequestNone;
  soundEffectRequest = kRequestNone;

  objectNext = objectOldest = 0;
  ObjectRingClear();

  trailPos = 0;
  afterimageLength = 0;
  afterimageFade = 0;

  blinkCounter = 0;
  trainingHeat = 0;
  lifeBonus = 0;
  maxCombo = 0;
  maxComboDamage = 0;
  blendMode = 0;
  shadowOn = 1;

  // The computer player's scratch starts every fight clean.
  cpuTimerA = cpuTimerB = 0;
  cpuRoll = cpuPlan = 0;
}
