/*
 * Shows the end of a fight and then picks the next scene. Setup places the loser at the start of
 * its result pose, loads the winner's portrait and quote picture, and updates the saved records.
 * Update runs each frame: it steps the pose, slides the winner panorama, reads input, scrolls the
 * edge tiles, moves the panels and draws. A button press either ends the scene or, after a lost
 * ladder battle, opens the continue prompt. Any exit request is handled by Leave on the next
 * Update, which fades out, deletes characters as needed and chooses the next scene. Setting state
 * back to kSceneEnter makes the next Update run the setup again.
 */
#include "frontend/result_scene.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "context/game_context.h"
#include "frontend/menu_common.h"
#include "host/dik.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

constexpr const char* kWinnerPicture = "system\\winner.dat";
constexpr const char* kResultPicture = "system\\result.dat";



// The damage setting under which combo records count.
constexpr uint8_t kNormalDamage = 2;
// Ladder battle number from which a win goes to the staff roll and a continue is stored as 0.
constexpr uint8_t kLastBattle = 8;
// Each side owns a block of 40 palette entries: side 1 starts 40 entries above PlayerColourBase.
constexpr int kColoursPerSide = 40;

// Where the fallen loser starts, in the winner panorama's coordinates.
constexpr double kPoseStartX = 480;
constexpr double kPoseStartY = -240;
// The loser runs this many ActionRun/Move steps per frame, so its pose plays three times faster
// than in a fight.
constexpr int kPoseTicksPerFrame = 3;

// Panels.
constexpr int16_t kWindowStop = 40;
constexpr int16_t kWindowSlowFrom = 120;
constexpr int16_t kCurtainFull = 160;
constexpr int16_t kCurtainSlowFrom = 115;
constexpr int16_t kCurtainWaitsForPortrait = -79;
constexpr int16_t kPortraitStop = -159;
constexpr int16_t kPortraitSlowFrom = -40;
constexpr int16_t kPortraitScreenShift = 80;
constexpr int16_t kQuoteFollowsCurtain = 120;
constexpr int16_t kQuoteSlowFrom = -119;

// The panorama is a window of rows 320..479; the band under it is filled.
constexpr int kPanoramaTop = 320;
constexpr int kPanoramaHeight = 160;
constexpr uint8_t kBandColour = 176;
constexpr int kLoserScrollY = -80;
constexpr uint8_t kCurtainColour = 231;
// Tile size, which divides the wrap points 320 and 240 of the tile offsets, so a wrap causes no
// jump.
constexpr int kTileWidth = 160;
constexpr int kTileHeight = 48;

// The continue prompt in result.dat, and where it goes on the screen.
struct Piece {
  // A source rectangle in result.dat and its place on the screen.
  int32_t srcX, srcY, width, height, dstX, dstY;
};
constexpr Piece kPromptPanel{0, 474, 153, 25, 87, 90};
constexpr Piece kYesHighlighted{0, 499, 51, 21, 104, 124};
constexpr Piece kNoPlain{38, 520, 30, 16, 180, 126};
constexpr Piece kYesPlain{0, 520, 38, 15, 110, 126};
constexpr Piece kNoHighlighted{51, 500, 39, 20, 175, 124};

bool RosterIn(uint8_t roster, std::initializer_list<uint8_t> list) {
  for (uint8_t r : list) {
    if (r == roster) return true;
  }
  return false;
}

// A bit of a 32-bit mask; numbers past the mask set nothing (a shift that
// far would be undefined).
void MaskSet(uint32_t& mask, unsigned bit) {
  if (bit < 32) mask |= 1u << bit;
}

}  // namespace

ResultScene::ResultScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2,
                         GameContext* context, Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  gameContext->PictureLoad(backgroundPicture, kWinnerPicture, 0, SystemColourBase);
  gameContext->PictureLoad(overlayPicture, kResultPicture, 0, SystemColourBase);
  tileColourKey = graphics->SurfaceTopLeftPixel(backgroundPicture.get());
  promptColourKey = graphics->SurfaceTopLeftPixel(overlayPicture.get());
  state = kSceneEnter;
  exitRequest = kExitNone;
}

// Music number played when the pose ends, chosen by the winner's roster index.
int ResultScene::MusicAfterPose(uint8_t roster) {
  if (RosterIn(roster, {19, 20, 21, 23})) return 4;
  if (roster == 14) return 9;
  if (RosterIn(roster, {1, 2, 3, 8, 9, 10, 13, 15})) return 2;
  return 3;
}

// Music number played when the prompt opens before the pose music has started; indices 13 and 15
// get 3 here, not 2.
int ResultScene::MusicAtPrompt(uint8_t roster) {
  if (RosterIn(roster, {19, 20, 21, 23})) return 4;
  if (RosterIn(roster, {1, 2, 3, 8, 9, 10})) return 2;
  return 3;
}

int ResultScene::QuoteChoose(const CharacterBase& winner, const CharacterBase& loser) {
  // The draw is taken even for a class without generic quotes, so the
  // random sequence stays the same; such a class says quote 0.
  const int r = host::Rand();
  int q = winner.winQuoteCount != 0 ? r % winner.winQuoteCount : 0;
  // A matching entry in the opponent list replaces the random quote with 10 + k, and a later match
  // wins. Example: count 3 and r 7 give quote 1, but a loser equal to entry 2 gives quote 12.
  for (int k = 0; k < kWinQuoteOpponentCount; ++k) {
    if (loser.rosterIndex == winner.winQuoteOpponents[k]) q = 10 + k;
  }
  return q;
}

// Any winnerSide other than 1 counts as side 0.
uint8_t ResultScene::WinnerSide() const { return gameContext->winnerSide == 1 ? 1 : 0; }

CharacterBase* ResultScene::Winner() const { return WinnerSide() == 0 ? *player1Slot : *player2Slot; }

CharacterBase* ResultScene::Loser() const { return WinnerSide() == 0 ? *player2Slot : *player1Slot; }

bool ResultScene::HumanLostLadder() const {
  return gameContext->gameMode == GameMode::Ladder && gameContext->humanSide != gameContext->winnerSide;
}

void ResultScene::Setup() {
  GameContext& ctx = *gameContext;
  CharacterBase* winner = Winner();
  CharacterBase* loser = Loser();
  const uint8_t side = WinnerSide();

  // Both pictures are dropped first, so a fight missing either character draws with empty
  // surfaces.
  portrait.reset();
  quotePicture.reset();
  if (winner && loser) {
    quoteNumber = QuoteChoose(*winner, *loser);
    const std::string name = winner->DataName();
    const std::string portraitFile = "system\\" + name + "\\" + name + ".dat";
    const auto colourBase = static_cast<uint8_t>(PlayerColourBase + kColoursPerSide * side);
    ctx.PictureLoad(portrait, portraitFile.c_str(), 0, colourBase);
    overlayColourKey = graphics->SurfaceTopLeftPixel(portrait.get());
    // The palette is read from entry 40 * colour of the portrait file. Colour 2, for example,
    // copies entries 80..119 into the side's block.
    graphics->PaletteLoad(ctx.palette, portraitFile.c_str(), kColoursPerSide * winner->colour, colourBase,
                          kColoursPerSide);
    char quoteFile[64];
    // A two-digit name: quote 3 gives "\03.dat", and quote 12 gives "\12.dat".
    std::snprintf(quoteFile, sizeof quoteFile, "\\%02d.dat", quoteNumber);
    ctx.PictureLoad(quotePicture, ("system\\" + name + quoteFile).c_str(), 0, SystemColourBase);
    quoteColourKey = graphics->SurfaceTopLeftPixel(quotePicture.get());
    RecordsUpdate(*winner, *loser);
  }

  // Start positions: the panorama window at 240, portrait and quote off screen, the curtain just
  // closed at -2.
  winnerWindowX = 240;
  winnerWindowSpeed = 18;
  curtainX = -2;
  curtainStep = 9;
  portraitX = 320;
  portraitStep = 15;
  quoteY = -240;
  quoteStep = 15;
  tileX1 = tileY1 = tileX2 = tileY2 = 0;
  poseFrames = 0;

  // The loser starts above and to the right of the panorama and faces left, with its effects and
  // motion cleared so the pose starts from rest.
  if (loser) {
    loser->x = kPoseStartX;
    loser->y = kPoseStartY;
    loser->facing = -1;
    loser->action = kActionResultPose;
    loser->SequenceRestart();
    loser->VelocityClear();
    loser->tintFrames = 0;
    loser->afterimageLength = 0;
    loser->afterimageFade = 0;
    loser->blendMode = 0;
  }
  for (CharacterBase* c : {*player1Slot, *player2Slot}) {
    if (c) c->cornerPush = 0;
  }
}

void ResultScene::RecordsUpdate(CharacterBase& winner, CharacterBase& loser) {
  GameContext& ctx = *gameContext;
  // One side at a time, each a load, the change and a save: in a mirror
  // match both sides share one file and the second update builds on the
  // first. Only a side a person played is counted.
  const auto update = [](CharacterBase& c, auto change) {
    if (c.cpuControlled != 0) return;
    const std::string name = c.DataName();
    c.record.Load(name.c_str());
    change(c.record, c);
    c.record.Save(name.c_str());
  };
  if (ctx.gameMode == GameMode::Versus) {
    update(winner, [](CharacterRecord& r, CharacterBase&) { r.wins = RecordCountAdd(r.wins); });
    update(loser, [](CharacterRecord& r, CharacterBase&) { r.losses = RecordCountAdd(r.losses); });
  }
  // Combo bests are kept only at the normal damage setting, for both sides, raised only when the
  // fight's value is higher.
  if (ctx.damageLevel == kNormalDamage) {
    for (CharacterBase* c : {*player1Slot, *player2Slot}) {
      if (!c) continue;
      update(*c, [](CharacterRecord& r, CharacterBase& from) {
        if (int64_t{from.maxCombo} > r.maxCombo) r.maxCombo = static_cast<int32_t>(from.maxCombo);
        if (int64_t{from.maxComboDamage} > r.maxComboDamage) {
          r.maxComboDamage = static_cast<int32_t>(from.maxComboDamage);
        }
      });
    }
  }
}

SceneId ResultScene::Update() {
  GameContext& ctx = *gameContext;
  // Runs on the first frame after construction or after Leave.
  if (state == kSceneEnter) {
    musicPhase = kMusicBefore;
    continueChoice = kContinueYes;
    horizontalLatch = 0;
    player1 = *player1Slot;
    player2 = *player2Slot;
    Setup();
    ctx.BgmStop();
    FadeRun(ctx.palette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentIn}});
    state = kSceneRunning;
  }
  // Checked before input, so a request made in one frame is carried out by Leave at the start of
  // the next.
  if (exitRequest != kExitNone) return Leave();

  PollSystemKeys();
  PoseStep();
  if (winnerWindowX > kWindowStop && poseFrames > kPoseFrames - 1) {
    // The speed runs down to 1, a third of which is 0: the slide stops
    // short of kWindowStop, at 69.
    winnerWindowX = static_cast<int16_t>(winnerWindowX - winnerWindowSpeed / 3);
    if (winnerWindowX < kWindowSlowFrom && winnerWindowSpeed > 1) --winnerWindowSpeed;
  }
  ctx.MenuInputUpdate();
  if (musicPhase == kMusicPrompt) {
    ContinuePromptInput();
  } else {
    bool pressed = false;
    // Any of the first four buttons on either side counts, even while the pose is still running.
    for (int button = 0; button < 4; ++button) {
      for (int side = 0; side < 2; ++side) {
        if (ctx.menuPressed[button][side]) pressed = true;
      }
    }
    if (pressed) {
      if (HumanLostLadder()) {
        PromptOpen();
      } else {
        exitRequest = kExitBack;
      }
    }
  }

  // Layer 1 drifts right and down and layer 2 left and up, each wrapping inside 0..320 by 0..240.
  tileX1 = static_cast<int16_t>(tileX1 + 2);
  if (tileX1 > 319) tileX1 = 0;
  tileY1 = static_cast<int16_t>(tileY1 + 1);
  if (tileY1 > 239) tileY1 = 0;
  tileX2 = static_cast<int16_t>(tileX2 - 2);
  if (tileX2 < 0) tileX2 = 320;
  tileY2 = static_cast<int16_t>(tileY2 - 1);
  if (tileY2 < 0) tileY2 = 240;

  PanelsStep();
  Draw();
  return kSceneResult;
}

// Does nothing once poseFrames reaches kPoseFrames, which PromptOpen also sets.
void ResultScene::PoseStep() {
  if (poseFrames >= kPoseFrames) return;
  ++poseFrames;
  if (CharacterBase* loser = Loser()) {
    for (int tick = 0; tick < kPoseTicksPerFrame; ++tick) {
      loser->ActionRun();
      loser->Move();
    }
    // Only a request below kSoundEffectCount is played, and then cleared so it plays once.
    if (loser->soundEffectRequest < kSoundEffectCount) {
      gameContext->SoundEffectPlay(loser->soundEffectRequest);
      loser->soundEffectRequest = kRequestNone;
    }
  }
  // Runs once, on the frame the pose ends, and moves musicPhase past kMusicBefore, so PromptOpen
  // does not start music again.
  if (poseFrames == kPoseFrames) {
    if (CharacterBase* winner = Winner()) gameContext->BgmPlay(MusicAfterPose(winner->rosterIndex));
    musicPhase = kMusicStarted;
  }
}

// Jumps every panel to its final place, so the prompt never waits for the slides.
void ResultScene::PromptOpen() {
  if (musicPhase == kMusicBefore) {
    if (CharacterBase* winner = Winner()) gameContext->BgmPlay(MusicAtPrompt(winner->rosterIndex));
  }
  musicPhase = kMusicPrompt;
  portraitX = -160;
  quoteY = 0;
  // At kWindowStop the slide in Update stops, since it needs winnerWindowX above kWindowStop.
  winnerWindowX = kWindowStop;
  curtainX = kCurtainFull;
  poseFrames = kPoseFrames;  // the pose stops where it is
}

void ResultScene::ContinuePromptInput() {
  GameContext& ctx = *gameContext;
  // Only the person who lost answers.
  const int human = ctx.humanSide == 1 ? 1 : 0;
  // The latch allows one toggle per push; it is released only when the stick returns to 0.
  if (ctx.menuX[human] != 0 && !horizontalLatch) {
    continueChoice = continueChoice == kContinueYes ? kContinueNo : kContinueYes;
    ctx.SoundEffectPlay(kSoundCursor);
    horizontalLatch = 1;
  }
  if (ctx.menuX[human] == 0) horizontalLatch = 0;
  // Example: a continue chosen at ladder battle 5 stores 5, while one at battle 8 or later stores
  // 0.
  if (ctx.menuPressed[0][human]) {
    ctx.SoundEffectPlay(kSoundDecision);
    if (continueChoice == kContinueYes) {
      ctx.continued = 1;
      // A continue at the last battle counts as none for the boss.
      ctx.continueLadderNumber = ctx.ladderNumber >= kLastBattle ? 0 : ctx.ladderNumber;
    } else {
      ctx.continued = 0;
    }
    exitRequest = kExitBack;
  }
}

// Each step shrinks its speed once past its slow-from point, so every panel eases into place.
void ResultScene::PanelsStep() {
  if (curtainX < kCurtainFull && portraitX < kCurtainWaitsForPortrait) {
    curtainX = static_cast<int16_t>(curtainX + curtainStep);
    if (curtainX > kCurtainSlowFrom) --curtainStep;
  }
  if (portraitX >= kPortraitStop && winnerWindowX < kCurtainFull) {
    portraitX = static_cast<int16_t>(portraitX - portraitStep);
    if (portraitX < kPortraitSlowFrom) --portraitStep;
  }
  if (quoteY < 0 && curtainX > kQuoteFollowsCurtain) {
    quoteY = static_cast<int16_t>(quoteY + quoteStep);
    if (quoteY >= kQuoteSlowFrom) --quoteStep;
    // The demo's result leaves by itself once the quote is in.
    if (quoteY >= 0 && gameContext->gameMode == GameMode::Demo) exitRequest = kExitBack;
  }
}

// Deletes the character and clears the slot, so later Winner() or Loser() calls see null.
void ResultScene::CharacterDelete(int side) {
  CharacterBase** slot = side == 0 ? player1Slot : player2Slot;
  delete *slot;
  *slot = nullptr;
}

SceneId ResultScene::Leave() {
  GameContext& ctx = *gameContext;
  FadeRun(ctx.palette, {FadeRange{kFadeAllFrom, kFadeAllTo, FadePercentOut}}, FadeVolumeLeave, ctx.bgmChannel);
  // Marks the stage as played; stage numbers of 32 and above mark nothing.
  MaskSet(ctx.stagesPlayedMask, ctx.stageNumber);
  ctx.stageAnimation.reset();
  if (ctx.replayMode != ReplayMode::Off) ctx.replayFile.Close();

  SceneId next = kSceneCharacterSelect;
  const int winner = WinnerSide();
  // A ladder win before the last battle keeps the human's character and goes on to load the next
  // opponent.
  if (ctx.gameMode == GameMode::Ladder && ctx.humanSide == ctx.winnerSide) {
    if (ctx.ladderNumber >= kLastBattle) {
      CharacterDelete(0);
      CharacterDelete(1);
      next = kSceneStaffRoll;
    } else {
      // The human's character goes on to the next battle.
      if (CharacterBase* opponent = Loser()) MaskSet(ctx.defeatedMask, opponent->rosterIndex);
      CharacterDelete(1 - winner);
      ctx.ladderNumber = static_cast<uint8_t>(ctx.ladderNumber + 1);
      ctx.continued = 0;
      next = kSceneLoading;
    }
  } else if (ctx.gameMode == GameMode::Ladder && ctx.continued) {
    next = kSceneLoading;  // the same battle again, both kept
  } else {
    CharacterDelete(0);
    CharacterDelete(1);
    next = ctx.gameMode == GameMode::Demo ? kSceneTitle : kSceneCharacterSelect;
  }
  // Copies the slots after the deletions, so these fields never point at a deleted character.
  player1 = *player1Slot;
  player2 = *player2Slot;
  exitRequest = kExitNone;
  state = kSceneEnter;
  return next;
}

void ResultScene::PollSystemKeys() {
  // A lost read leaves the buffer as it was: no key counts this frame.
  uint8_t keys[256] = {};
  input->KeyboardStateRead(keys);
  // Bit 0x80 of a key's state byte marks it as held; Escape also drops any continue.
  if (keys[DIK_ESCAPE] & 0x80) {
    exitRequest = kExitBack;
    gameContext->continued = 0;
  }
}

void ResultScene::TilesDraw(const Rect& band) {
  // Two layers of tiles cover the band, each moving with its own offset;
  // a tile is cut to the band it lies in.
  const int16_t offsets[2][2] = {{tileX1, tileY1}, {tileX2, tileY2}};
  for (int layer = 0; layer < 2; ++layer) {
    // The first column and row start one tile before the screen. For example, tileX1 250 gives 250
    // % 160 - 160 = -70, so tiles sit at -70, 90 and 250.
    const int startX = offsets[layer][0] % kTileWidth - kTileWidth;
    const int startY = offsets[layer][1] % kTileHeight - kTileHeight;
    for (int y = startY; y < kScreenHeight; y += kTileHeight) {
      for (int x = startX; x < kScreenWidth; x += kTileWidth) {
        const int left = std::max(x, band.left);
        const int top = std::max(y, band.top);
        const int right = std::min(x + kTileWidth, band.right);
        const int bottom = std::min(y + kTileHeight, band.bottom);
        if (left >= right || top >= bottom) continue;
        Rect dst, src;
        // Layer 0 takes its tile from rows 0..47 of winner.dat and layer 1 from rows 48..95,
        // offset by how much the tile was clipped.
        graphics->BltMasked(RectMake(dst, left, top, right - left, bottom - top), backgroundPicture.get(),
                            RectMake(src, left - x, kTileHeight * layer + top - y, right - left, bottom - top),
                            tileColourKey, 0);
      }
    }
  }
}

void ResultScene::Draw() {
  Rect dst, src;
  // The panorama is an opaque backdrop: key 0 is none of its colours.
  graphics->BltMasked(RectMake(dst, 0, 0, kScreenWidth, kPanoramaHeight), backgroundPicture.get(),
                      RectMake(src, winnerWindowX, kPanoramaTop, kScreenWidth, kPanoramaHeight), 0, 0);
  graphics->FillRect(RectMake(dst, 0, kPanoramaHeight, kScreenWidth, kScreenHeight - kPanoramaHeight), kBandColour);
  // The loser is scrolled with the panorama window, so it stays fixed against the scenery.
  if (CharacterBase* loser = Loser()) loser->Draw(-winnerWindowX, kLoserScrollY);

  // The curtain starts at -2, so nothing is drawn until it has moved in.
  if (curtainX > 0) {
    Rect left, right;
    RectMake(left, 0, 0, curtainX, kScreenHeight);
    RectMake(right, kScreenWidth - curtainX, 0, curtainX, kScreenHeight);
    graphics->FillRect(left, kCurtainColour);
    graphics->FillRect(right, kCurtainColour);
    TilesDraw(left);
    TilesDraw(right);
  }

  graphics->BltMasked(RectMake(dst, portraitX + kPortraitScreenShift, 0, kScreenWidth, kScreenHeight), portrait.get(),
                      RectMake(src, 0, 0, kScreenWidth, kScreenHeight), overlayColourKey, 0);

  // The quote shows until the prompt opens; after that, the prompt pieces take its place, with the
  // chosen answer highlighted.
  if (musicPhase < kMusicPrompt) {
    graphics->BltMasked(RectMake(dst, 0, quoteY, kScreenWidth, kScreenHeight), quotePicture.get(),
                        RectMake(src, 0, 0, kScreenWidth, kScreenHeight), quoteColourKey, 0);
  } else {
    const auto piece = [&](const Piece& p) {
      graphics->BltMasked(RectMake(dst, p.dstX, p.dstY, p.width, p.height), overlayPicture.get(),
                          RectMake(src, p.srcX, p.srcY, p.width, p.height), promptColourKey, 0);
    };
    piece(kPromptPanel);
    if (continueChoice == kContinueYes) {
      piece(kYesHighlighted);
      piece(kNoPlain);
    } else {
      piece(kYesPlain);
      piece(kNoHighlighted);
    }
  }
  graphics->Present();
}
