#include "frontend/loading_scene.h"

#include <array>
#include <cstdio>
#include <new>
#include <string>

#include "battle/replay_header.h"
#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "context/game_context.h"
#include "frontend/menu_common.h"
#include "frontend/roster_factory.h"
#include "frontend/roster_table.h"
#include "host/host.h"
#include "platform/sound.h"

namespace {

// The loading picture's 254 colours sit at 1..254.
constexpr uint8_t kLoadingColourBase = 1;
constexpr int kLoadingColourCount = 254;

// The stage takes the fight's colours 1..94; its backdrop uses the system
// colours from 175 on, which the object picture already put there.
constexpr uint8_t kFightStageColourBase = 1;
constexpr int kFightStageColourCount = 94;
constexpr uint8_t kBackdropColourBase = 175;

constexpr int kStageCount = 23;
// The stages only the extra content opens.
constexpr int kExtraStageFirst = 13;
constexpr int kExtraStageLast = 16;
constexpr int kParallaxStage = 16;
constexpr double kParallaxSlow = 0.125;

// The generator's draws cover roster indices 0..23; the bosses (19, 24) are
// never drawn, only put in for the last battle.
constexpr int kRosterDrawRange = 24;
constexpr uint8_t kLadderLastBattle = 8;
constexpr uint8_t kBossWithExtraContent = 19;
constexpr uint8_t kBoss = 24;

constexpr int kBattleMusicBase = 10;

// The ladder's stage by the opponent's roster index. The indices that no
// mode produces have none.
constexpr uint8_t kNoStage = 0xFF;
constexpr std::array<uint8_t, kRosterCount> kStageByOpponent = {
    4, 7, 0, 6, 10, 11, 3, 5, 22, 2, 8, 9, 4, 1, 19, 20, kNoStage, kNoStage, 12, 16, 14, 13, kNoStage, 15, 12,
};

std::string Numbered(const char* format, int n) {
  char name[48];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

LoadingScene::LoadingScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2, GameContext* context,
                           Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_),
      creator(RosterCharacterCreate),
      classBuilt(RosterClassBuilt) {
  backgroundPicture = nullptr;
}

SceneId LoadingScene::Update() {
  const int n = host::Rand() % kLoadingPictureCount;
  player1 = *player1Slot;
  player2 = *player2Slot;
  const std::string picture = Numbered("system\\nl\\nl%03d.dat", n);
  gameContext->PictureLoad(backgroundPicture, picture.c_str(), 0, kLoadingColourBase);
  graphics->PaletteLoad(scenePalette, picture.c_str(), 0, kLoadingColourBase, kLoadingColourCount);

  Draw();
  FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentIn}});
  const SceneId next = BattleSetup();
  FadeRun(scenePalette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentOut}}, FadeVolumeLoading,
          gameContext->bgmChannel);
  backgroundPicture.reset();
  if (next != kSceneBattle) return next;
  // The battle music starts with the screen already black.
  gameContext->BgmPlay(kBattleMusicBase + gameContext->stageNumber);
  return kSceneBattle;
}

void LoadingScene::Draw() {
  Rect dst;
  Rect src;
  graphics->BltMasked(RectMake(dst, 0, 0, kScreenWidth, kScreenHeight), backgroundPicture.get(),
                      RectMake(src, 0, 0, kScreenWidth, kScreenHeight), 0, 0);
  graphics->Present();
}

bool LoadingScene::CharacterCreate(CharacterBase** slot, CharacterBase** otherSlot, uint8_t side, uint8_t rosterIndex) {
  const bool made = creator && creator(*gameContext, rosterIndex, slot, otherSlot, side);
  if (side == 0) {
    player1 = *slot;
  } else {
    player2 = *slot;
  }
  return made;
}

SceneId LoadingScene::BattleSetup() {
  if (!FightersSetup()) {
    // Nobody to fight: the way back, as after a fight left early.
    SlotsEmpty();
    switch (gameContext->gameMode) {
      case GameMode::Demo: return kSceneTitle;
      case GameMode::Replay: return kSceneReplayMenu;
      default: return kSceneCharacterSelect;
    }
  }
  GameContext& ctx = *gameContext;
  StageLoad();
  player1->DataLoad();
  player2->DataLoad();
  player1->cpuLevel = static_cast<float>(ctx.cpuLevel);
  player2->cpuLevel = static_cast<float>(ctx.cpuLevel);
  ctx.BattleReset();
  // The palette now holds the stage's and both characters' colours.
  graphics->BlendTablesBuild(ctx.palette);
  return kSceneBattle;
}

bool LoadingScene::FightersSetup() {
  GameContext& ctx = *gameContext;
  bool ready = true;
  switch (ctx.gameMode) {
    case GameMode::Demo: ready = DemoSetup(); break;
    case GameMode::Replay: ready = ReplaySetup(); break;
    case GameMode::Ladder:
      if (ctx.continued == 0) ready = LadderSetup();
      break;
    default:
      // Made by select, or kept from the battle before a continue.
      break;
  }
  player1 = *player1Slot;
  player2 = *player2Slot;
  return ready && player1 != nullptr && player2 != nullptr;
}

bool LoadingScene::Drawable(int rosterIndex, uint8_t mode, uint32_t excluded) const {
  const RosterEntry* entry = RosterEntryFind(rosterIndex);
  if (entry == nullptr || (entry->occurs & mode) == 0) return false;
  if ((entry->occurs & kRosterExtraContent) != 0 && gameContext->extraContent == 0) return false;
  if ((excluded >> rosterIndex) & 1u) return false;
  return classBuilt && classBuilt(static_cast<uint8_t>(rosterIndex));
}

bool LoadingScene::RosterDraw(uint8_t mode, uint32_t excluded, uint8_t& rosterIndex) const {
  bool any = false;
  for (int r = 0; r < kRosterDrawRange && !any; ++r) any = Drawable(r, mode, excluded);
  // Without a single candidate the generator would be asked for ever.
  if (!any) return false;
  int r;
  do {
    r = host::Rand() % kRosterDrawRange;
  } while (!Drawable(r, mode, excluded));
  rosterIndex = static_cast<uint8_t>(r);
  return true;
}

bool LoadingScene::DemoSetup() {
  GameContext& ctx = *gameContext;
  uint8_t first = 0;
  if (!RosterDraw(kRosterDemo, 0, first) || !CharacterCreate(player1Slot, player2Slot, 0, first)) return false;
  // A mirror match is allowed.
  uint8_t second = 0;
  if (!RosterDraw(kRosterDemo, 0, second) || !CharacterCreate(player2Slot, player1Slot, 1, second)) return false;
  player1->colour = 0;
  player2->colour = player1->rosterIndex == player2->rosterIndex ? 1 : 0;
  player1->cpuControlled = 1;
  player2->cpuControlled = 1;
  int stage;
  do {
    stage = host::Rand() % kStageCount;
  } while (ctx.extraContent == 0 && stage >= kExtraStageFirst && stage <= kExtraStageLast);
  ctx.stageNumber = static_cast<uint8_t>(stage);
  ctx.altPalette[0] = 0;
  ctx.altPalette[1] = 0;
  return true;
}

bool LoadingScene::Producible(uint8_t rosterIndex) const {
  const RosterEntry* entry = RosterEntryFind(rosterIndex);
  return entry != nullptr && entry->occurs != 0 && classBuilt && classBuilt(rosterIndex);
}

bool LoadingScene::ReplaySetup() {
  GameContext& ctx = *gameContext;
  const std::string name = ReplaySlotFileName(ctx.replaySlotPage, ctx.replaySlotRow);
  if (ctx.replayMode == ReplayMode::Play) {
    // A file that is missing reads as an empty one: every word 0.
    ctx.replayFile.OpenRead(name.c_str());
    const ReplayHeader header = ReplayHeaderRead(ctx.replayFile);
    // A header naming something out of range is a damaged file: the player
    // hears of it once and is back in the replay menu.
    if (header.damaged || !Producible(header.rosterIndex[0]) || !Producible(header.rosterIndex[1])) {
      host::MessageBox(nullptr, kReplayReadErrorText, kReplayReadErrorCaption);
      ctx.replayFile.Close();
      ctx.replayMode = ReplayMode::Off;
      return false;
    }
    if (!CharacterCreate(player1Slot, player2Slot, 0, header.rosterIndex[0])) return false;
    if (!CharacterCreate(player2Slot, player1Slot, 1, header.rosterIndex[1])) return false;
    ctx.stageNumber = header.stageNumber;
    ctx.replayVersion = header.version;
    player1->colour = header.colour[0];
    player2->colour = header.colour[1];
  } else if (ctx.replayMode == ReplayMode::Record) {
    CharacterBase* first = *player1Slot;
    CharacterBase* second = *player2Slot;
    if (first == nullptr || second == nullptr) return false;
    ctx.replayFile.OpenWrite(name.c_str());
    ReplayHeader header;
    header.rosterIndex[0] = first->rosterIndex;
    header.rosterIndex[1] = second->rosterIndex;
    header.stageNumber = ctx.stageNumber;
    header.colour[0] = first->colour;
    header.colour[1] = second->colour;
    ReplayHeaderWrite(ctx.replayFile, header);
  }
  return true;
}

bool LoadingScene::LadderSetup() {
  GameContext& ctx = *gameContext;
  const uint8_t cpuSide = ctx.cpuControlled[0] == 1 ? 0 : 1;
  CharacterBase** slot = cpuSide == 0 ? player1Slot : player2Slot;
  CharacterBase** humanSlot = cpuSide == 0 ? player2Slot : player1Slot;
  if (*humanSlot == nullptr) return false;

  uint8_t opponent = 0;
  // The last battle draws like the others before its boss takes the place.
  if (!RosterDraw(kRosterLadder, ctx.defeatedMask, opponent)) return false;
  if (ctx.ladderNumber == kLadderLastBattle) {
    // welta waits only for a player who reached the last battle without a
    // continue, or whose last continue was taken at it.
    const bool firstBoss =
        ctx.extraContent != 0 && (ctx.continueLadderNumber == 0 || ctx.continueLadderNumber == kLadderLastBattle);
    opponent = firstBoss ? kBossWithExtraContent : kBoss;
  }
  if (kStageByOpponent[opponent] == kNoStage) return false;
  if (!CharacterCreate(slot, humanSlot, cpuSide, opponent)) return false;

  CharacterBase& cpu = **slot;
  const CharacterBase& human = **humanSlot;
  cpu.colour = (cpu.rosterIndex == human.rosterIndex && human.colour == 0) ? 1 : 0;
  ctx.stageNumber = kStageByOpponent[opponent];
  return true;
}

void LoadingScene::StageLoad() {
  GameContext& ctx = *gameContext;
  const int stage = ctx.stageNumber;

  const std::string picture = Numbered("system\\bg\\bg%02d.dat", stage);
  ctx.stagePicture.reset();
  ctx.PictureLoad(ctx.stagePicture, picture.c_str(), 0, kFightStageColourBase);
  graphics->PaletteLoad(ctx.palette, picture.c_str(), 0, kFightStageColourBase, kFightStageColourCount);

  const std::string backdrop = Numbered("system\\bg\\bg%02db.dat", stage);
  ctx.backdropPicture.reset();
  ctx.PictureLoad(ctx.backdropPicture, backdrop.c_str(), 0, kBackdropColourBase);

  // The battle and the result screen leave no animation behind; one that
  // is still here would show the wrong stage's sprites.
  ctx.stageAnimation.reset();
  if (StageAnimated(stage)) {
    try {
      ctx.stageAnimation = StageAnimationCreate(graphics, stage);
    } catch (const std::bad_alloc&) {
      // The stage is drawn without its animation.
      ctx.stageAnimation.reset();
    }
  }
  ctx.stageParallax = stage == kParallaxStage ? kParallaxSlow : 1.0;
}

void LoadingScene::SlotsEmpty() {
  for (CharacterBase** slot : {player1Slot, player2Slot}) {
    delete *slot;
    *slot = nullptr;
  }
  player1 = nullptr;
  player2 = nullptr;
}
