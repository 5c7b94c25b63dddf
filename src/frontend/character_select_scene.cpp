/*
 * Runs the character and stage select screen as one state machine per side plus some shared steps.
 * Update runs Enter whenever the scene is not running, handles a pending exit with a fade, and
 * reads system keys and menu input. It then lets InputRoute hand one side's input to the
 * computer's side and steps each side. JointSteps then advances the transitions that need both
 * sides, and the stage-step animation runs after Draw. Created characters go into the scene's two
 * slots through characterCreate. Portraits, strips and the stage preview share palette entries 175
 * to 254, so each phase reloads its own range into scenePalette.
 */
#include "frontend/character_select_scene.h"

#include <cmath>
#include <string>

#include "character/character_base.h"
#include "context/game_context.h"
#include "frontend/menu_common.h"
#include "frontend/roster_factory.h"
#include "frontend/roster_table.h"
#include "host/dik.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

constexpr const char* kBackgroundFile = "system\\chr_sel_bg.dat";
constexpr const char* kOverlayFile = "system\\chr_sel_ob.dat";
constexpr const char* kStageStripFile = "system\\stage\\all.dat";

// The palette layout is as follows. The overlay and background start at entry 1. Strips take 175
// to 190 and the preview takes 191 to 254. Portraits take 175 + 40 × side, so side 0 uses 175 to
// 214 and side 1 uses 215 to 254.
constexpr uint8_t kPictureColourBase = 1;
constexpr int kOverlayColourCount = 174;
constexpr int kBackgroundColourCount = 48;
constexpr uint8_t kStripColourBase = 175;
constexpr int kStripColourCount = 16;
constexpr uint8_t kPreviewColourBase = 191;
constexpr int kPreviewColourCount = 64;
constexpr uint8_t kPortraitColourBase = 175;
constexpr int kPortraitColours = 40;
// The stage phase's colours: the strips' and the preview's.
constexpr uint8_t kStageColourFirst = 175;
// Entries 175 to 254 are shared by the portraits and the stage phase, so moving into the stage
// phase reloads and applies the whole range.
constexpr uint8_t kStageColourCount = 80;

// Each cell's name call is sound 40 + cell.
constexpr int kSoundNameCall = 40;
constexpr int kSelectMusic = 8;

enum : int { kPressA = 0, kPressB = 1, kPressC = 2, kPressD = 3 };

// key.ini: the presets F2 to F4 load only when this byte allows them.
constexpr uint8_t kPresetKeysByte = 152;

constexpr int kLastStage = CharacterSelectScene::kStageCount - 1;
// The stage roulette may not stop on stage 20, and a random character pick may not stop on cell
// 15.
constexpr int kRouletteStage = 20;
constexpr int kRandomPickForbidden = 15;

// These cells and stages can be chosen only with gameContext->extraContent set.
bool ExtraCell(int cell) { return cell == 20 || cell == 21 || cell == 23; }
bool ExtraStage(int stage) { return stage >= 13 && stage <= 16; }

using menu_math::Cos;
using menu_math::Trunc;

// The portrait's distance from its place for a slide angle: 0 at 180
// degrees, 300 at 90.
int16_t SlideOffset(int angle) { return static_cast<int16_t>(Trunc((Cos(angle) + 1) * 300)); }

// The grid panel's height while it leaves or comes back: 0 at 0, -240 at 60.
double GridPanelY(int counter) { return Trunc((2 * Cos(counter) - 2) * 240); }

std::string PortraitFile(const char* dataName) {
  return std::string("system\\") + dataName + "\\" + dataName + ".dat";
}

// The stage number is written as two digits, so stage 7 reads "system\stage\07.dat"; callers keep
// it within kLastStage.
std::string StagePreviewFile(int stage) {
  std::string name = "system\\stage\\";
  name += static_cast<char>('0' + stage / 10);
  name += static_cast<char>('0' + stage % 10);
  return name + ".dat";
}

}  // namespace

CharacterSelectScene::CharacterSelectScene(host::WindowHandle hwnd_, CharacterBase** slot1, CharacterBase** slot2,
                                           GameContext* context, Graphics* graphics_, Input* input_, Sound* sound_)
    : FrontEndScene(hwnd_, slot1, slot2, context, graphics_, input_, sound_) {
  characterCreate = [this](uint8_t rosterIndex, CharacterBase** slot, uint8_t side) {
    // The opponent is whichever of this scene's two slots is not being
    // filled; the slots need not lie side by side.
    CharacterBase** otherSlot = slot == player1Slot ? player2Slot : player1Slot;
    return RosterCharacterCreate(*gameContext, rosterIndex, slot, otherSlot, side);
  };
  classBuilt = [](uint8_t rosterIndex) { return RosterClassBuilt(rosterIndex); };

  gameContext->PictureLoad(backgroundPicture, kBackgroundFile, 0, kPictureColourBase);
  gameContext->PictureLoad(overlayPicture, kOverlayFile, 0, kPictureColourBase);
  gameContext->PictureLoad(stageStripPicture, kStageStripFile, 0, kStripColourBase);
  overlayColourKey = graphics->SurfaceTopLeftPixel(overlayPicture.get());
  stageStripKey = graphics->SurfaceTopLeftPixel(stageStripPicture.get());
  // The overlay's 174 colours fill entries 1 to 174.
  graphics->PaletteLoad(scenePalette, kOverlayFile, 0, kPictureColourBase, kOverlayColourCount);

  // Only these twenty cells can be reached; the other records stay empty.
  const struct {
    uint8_t cell;
    SelectCell record;
  } grid[] = {
      {0, {5, 12, 11, 4, 74, 125}},  {1, {21, 15, 9, 8, 154, 44}},   {2, {20, 10, 8, 9, 90, 44}},
      {3, {9, 18, 10, 15, 138, 71}}, {4, {18, 14, 0, 11, 106, 125}}, {5, {13, 0, 7, 6, 58, 98}},
      {6, {10, 4, 5, 18, 90, 98}},   {7, {15, 11, 18, 5, 154, 98}},  {8, {23, 13, 1, 2, 58, 44}},
      {9, {20, 3, 2, 1, 122, 44}},   {10, {2, 6, 13, 3, 74, 71}},    {11, {7, 14, 4, 0, 138, 125}},
      {12, {0, 23, 14, 14, 89, 152}}, {13, {8, 5, 15, 10, 42, 71}},  {14, {11, 21, 12, 12, 123, 152}},
      {15, {1, 7, 3, 13, 170, 71}},  {18, {3, 4, 6, 7, 122, 98}},    {20, {14, 9, 23, 21, 106, 17}},
      {21, {14, 1, 20, 23, 138, 17}}, {23, {12, 8, 21, 20, 74, 17}},
  };
  for (const auto& entry : grid) selectGrid[entry.cell] = entry.record;
  // Rows of the name plates; 17 and 22 have none.
  const int8_t rows[kNamePlateCount] = {1, 7, 9, 13, 4, 2, 0, 3, 11, 10, 8, 5, 20, 12, 19, 14, 18, -1, 6, 21, 16, 17, -1, 15};
  for (int i = 0; i < kNamePlateCount; ++i) namePlateRow[i] = rows[i];

  // Player 1 starts on cell 2 and player 2 on cell 9.
  cursorCell[0] = 2;
  cursorCell[1] = 9;
  colourChoice[0] = colourChoice[1] = 0;
  sideState[0] = sideState[1] = SelectSideState::Intro;
  // kSceneEnter makes the first Update run Enter.
  state = kSceneEnter;
}

CharacterBase** CharacterSelectScene::SideSlot(int side) const { return side == 0 ? player1Slot : player2Slot; }

CharacterBase* CharacterSelectScene::SideCharacter(int side) const { return *SideSlot(side); }

int CharacterSelectScene::LadderComputerSide() const { return gameContext->cpuControlled[0] == 1 ? 0 : 1; }

bool CharacterSelectScene::CellChoosable(int cell) const {
  if (cell < 0 || cell >= kNamePlateCount) return false;
  if (!gameContext->extraContent && ExtraCell(cell)) return false;
  return classBuilt(static_cast<uint8_t>(cell));
}

bool CharacterSelectScene::RandomPickMayEnd(int cell) const {
  return cell != kRandomPickForbidden && CellChoosable(cell);
}

void CharacterSelectScene::BothSides(SelectSideState value) { sideState[0] = sideState[1] = value; }

void CharacterSelectScene::Enter() {
  GameContext& ctx = *gameContext;
  // The four intro counters count down together from 60. The fourth also drives the grid later: it
  // rises to 60 as the grid leaves and falls back as the grid returns.
  for (int32_t& counter : introCounter) counter = 60;
  for (int side = 0; side < 2; ++side) {
    // An offset of 300 at angle 180 keeps both portraits off screen until a character is chosen.
    portraitOffset[side] = 300;
    slideAngle[side] = 180;
    stickHeld[side] = 0;
    randomTimer[side] = 0;
    colourChoice[side] = 0;
    sideState[side] = SelectSideState::Intro;
  }
  backgroundScroll = 95;
  panelAY = 240;
  panelBY = 240;
  gridPanelY = -480;
  stagePanelSlide = 0;
  stageStepAngle = 0;

  ctx.continued = 0;
  ctx.continueLadderNumber = 0;
  ctx.altPalette[0] = ctx.altPalette[1] = 0;

  // In replay mode the background palette is not reloaded and replayMode is left as it was.
  if (ctx.gameMode != GameMode::Replay) {
    graphics->PaletteLoad(scenePalette, kBackgroundFile, 0, kPictureColourBase, kBackgroundColourCount);
    if (ctx.gameMode == GameMode::Ladder) {
      const int computer = LadderComputerSide();
      // The ladder's computer side is held in Stage with kParkedColour until the intro ends.
      sideState[computer] = SelectSideState::Stage;
      colourChoice[computer] = kParkedColour;
    }
    ctx.replayMode = ReplayMode::Off;
  }

  ctx.BgmPlay(kSelectMusic);
  Draw();
  // The fade covers palette entries 0 to 254; entry 255 is outside the range.
  FadeRun(scenePalette, {FadeRange{0, 255, FadePercentIn}});
  state = kSceneRunning;
}

SceneId CharacterSelectScene::Update() {
  GameContext& ctx = *gameContext;
  if (state != kSceneRunning) Enter();

  if (exitRequest != kExitNone) {
    // kSceneEnter makes a later return to this scene run Enter again; stageNumber goes back to 0.
    FadeRun(scenePalette, {FadeRange{0, 255, FadePercentOut}}, FadeVolumeLeave, ctx.bgmChannel);
    state = kSceneEnter;
    ctx.stageNumber = 0;
    exitRequest = kExitNone;
    ctx.BgmStop();
    if (ctx.gameMode == GameMode::Replay) {
      // Nothing will be recorded: a recording left armed would be taken up
      // by the demo.
      ctx.replayMode = ReplayMode::Off;
      return kSceneReplayMenu;
    }
    return kSceneTitle;
  }

  PollSystemKeys();
  ctx.MenuInputUpdate();
  InputRoute();

  for (int side = 0; side < 2; ++side) {
    SceneId next = kSceneCharacterSelect;
    // SideStep returns true only when a side finished the selection and a fade out has already
    // run.
    if (SideStep(side, next)) return next;
    const auto human = [&ctx](int s) { return ctx.cpuControlled[s] == 0; };
    // Player 2's B can set the request during side 0's iteration only if InputRoute copied it
    // there. The exit itself runs on the next Update.
    if (sideState[side] == SelectSideState::Choosing && ctx.menuPressed[kPressB][side] && human(side)) {
      exitRequest = kExitBack;
    }
    // The stick has to be released between moves, so holding it moves the cursor or colour once. A
    // random pick clears this each frame so that it moves every frame.
    stickHeld[side] = (ctx.menuX[side] != 0 || ctx.menuY[side] != 0) ? 1 : 0;
  }

  JointSteps();
  Draw();
  // This runs after Draw, so a finished step shows on the next frame.
  StageStepAnimate();
  return kSceneCharacterSelect;
}

void CharacterSelectScene::InputRoute() {
  GameContext& ctx = *gameContext;
  for (int side = 0; side < 2; ++side) {
    const int other = 1 - side;
    // In ladder mode the computer side's input is cleared and nothing is routed.
    if (ctx.gameMode == GameMode::Ladder) {
      if (side == LadderComputerSide()) {
        ctx.menuX[side] = 0;
        ctx.menuY[side] = 0;
        for (int button = 0; button < 4; ++button) ctx.menuPressed[button][side] = 0;
      }
      continue;
    }
    const bool routed = ctx.gameMode == GameMode::Training || ctx.gameMode == GameMode::VersusCpu ||
                        ctx.gameMode == GameMode::Replay;
    if (!routed || ctx.cpuControlled[side] == 0) continue;
    // The human works the computer's choices with the same controls once
    // their own are made.
    if (static_cast<int>(sideState[side]) < static_cast<int>(SelectSideState::Stage) &&
        sideState[other] == SelectSideState::Decided) {
      ctx.menuX[side] = ctx.menuX[other];
      ctx.menuY[side] = ctx.menuY[other];
      ctx.menuX[other] = 0;
      ctx.menuY[other] = 0;
      for (int button : {kPressA, kPressC, kPressD}) {
        ctx.menuPressed[button][side] = ctx.menuPressed[button][other];
        ctx.menuPressed[button][other] = 0;
      }
    }
    // B is copied every frame and not cleared, so one B press acts on both sides.
    ctx.menuPressed[kPressB][side] = ctx.menuPressed[kPressB][other];
  }
}

bool CharacterSelectScene::SideStep(int side, SceneId& next) {
  switch (sideState[side]) {
    case SelectSideState::Choosing: ChoosingStep(side); break;
    case SelectSideState::SlidingIn: SlidingInStep(side); break;
    case SelectSideState::Cancelling: CancellingStep(side); break;
    case SelectSideState::Colour:
      // ColourStep returns true only in ladder mode; leaving then fades to black. Leaving from the
      // stage phase fades to white.
      if (ColourStep(side)) {
        next = LeaveForward(false);
        return true;
      }
      break;
    case SelectSideState::Stage:
      if (StageStep(side)) {
        next = LeaveForward(true);
        return true;
      }
      break;
    default: break;
  }
  return false;
}

void CharacterSelectScene::ChoosingStep(int side) {
  GameContext& ctx = *gameContext;
  const int other = 1 - side;
  // The alternate-colour marker is cleared while choosing; D sets it again in ColourStep.
  ctx.altPalette[side] = 0;

  // A random pick needs a cell it may end on, or it would walk for ever.
  if (ctx.menuPressed[kPressC][side] && randomTimer[side] == 0) {
    for (uint8_t cell : kReachableCells) {
      if (RandomPickMayEnd(cell)) {
        randomTimer[side] = kRandomPickFrames;
        break;
      }
    }
  }
  if (randomTimer[side] > 0) {
    --randomTimer[side];
    // menuX is -1, 0 or 1 and menuY is 0 or 1, so the random walk never moves up.
    ctx.menuX[side] = static_cast<int8_t>(host::Rand() % 3 - 1);
    ctx.menuY[side] = static_cast<int8_t>(host::Rand() % 2);
    stickHeld[side] = 0;
    // On the last frame, a forbidden or locked cell brings the timer back to 1, so the walk goes
    // on until it lands on a cell where it may end. There the pick presses A itself.
    if (randomTimer[side] == 0) {
      const int cell = cursorCell[side];
      if (cell == kRandomPickForbidden) {
        randomTimer[side] = 1;
      } else if (!RandomPickMayEnd(cell)) {
        // Locked cells: the extra ones without the extra content, and
        // those whose class is not built.
        ++randomTimer[side];
      }
      if (randomTimer[side] == 0) {
        ctx.menuX[side] = 0;
        ctx.menuY[side] = 0;
        ctx.menuPressed[kPressA][side] = 1;
      }
    }
  }

  if (!stickHeld[side]) {
    const SelectCell& cell = selectGrid[cursorCell[side]];
    int moved = -1;
    // Only one direction counts per frame, checked in the order up, left, right, down.
    if (ctx.menuY[side] < 0) {
      moved = cell.up;
    } else if (ctx.menuX[side] < 0) {
      moved = cell.left;
    } else if (ctx.menuX[side] > 0) {
      moved = cell.right;
    } else if (ctx.menuY[side] > 0) {
      moved = cell.down;
    }
    if (moved >= 0) {
      cursorCell[side] = static_cast<int8_t>(moved);
      ctx.SoundEffectPlay(kSoundCursor);
    }
  }

  // A locked cell, or a cell whose class is not built, ignores A.
  if (!CellChoosable(cursorCell[side])) ctx.menuPressed[kPressA][side] = 0;

  // A is ignored while the stick is held vertically.
  if (ctx.menuPressed[kPressA][side] && ctx.menuY[side] == 0) {
    const int otherState = static_cast<int>(sideState[other]);
    // The other side is in a state from 1 to 6 on the same cell with the same colour, so this side
    // takes the next colour, wrapping from kColourCount - 1 to 0.
    if (otherState >= 1 && otherState <= 6 && cursorCell[other] == cursorCell[side] &&
        colourChoice[other] == colourChoice[side]) {
      colourChoice[side] = static_cast<int8_t>(colourChoice[side] >= kColourCount - 1 ? 0 : colourChoice[side] + 1);
    }
    ctx.SoundEffectPlay(kSoundDecision);
    if (SideCharacterCreate(side)) {
      sideState[side] = SelectSideState::SlidingIn;
      // Angle 90 gives offset 300, fully out; SlidingInStep brings the portrait in 5 degrees per
      // frame.
      slideAngle[side] = 90;
    }
  }
}

bool CharacterSelectScene::SideCharacterCreate(int side) {
  CharacterBase** slot = SideSlot(side);
  // The factory empties the slot before filling it; a side confirming again
  // never leaves its earlier character unowned.
  if (!characterCreate(static_cast<uint8_t>(cursorCell[side]), slot, static_cast<uint8_t>(side)) ||
      *slot == nullptr) {
    return false;
  }
  // player1 and player2 are kept in step with the slots for the code that reads them directly.
  if (side == 0) {
    player1 = *slot;
  } else {
    player2 = *slot;
  }
  PortraitLoad(side);
  return true;
}

void CharacterSelectScene::PortraitLoad(int side) {
  const CharacterBase* character = SideCharacter(side);
  // The earlier portrait goes first: a missing file must not leave another
  // character's face on the screen.
  portrait[side].reset();
  if (character == nullptr) return;
  const std::string file = PortraitFile(character->dataName);
  const auto base = static_cast<uint8_t>(kPortraitColourBase + kPortraitColours * side);
  gameContext->PictureLoad(portrait[side], file.c_str(), 0, base);
  portraitKey[side] = graphics->SurfaceTopLeftPixel(portrait[side].get());
  if (colourChoice[side] >= 0 && colourChoice[side] < kColourCount) {
    // The palette is read from the portrait file at 40 × colour entries in, so colour 2 starts at
    // file entry 80.
    graphics->PaletteLoad(scenePalette, file.c_str(), kPortraitColours * colourChoice[side], base, kPortraitColours);
  }
  // The whole palette is applied here; PortraitPaletteLoad applies only the side's 40 entries.
  graphics->PaletteApply(scenePalette);
}

void CharacterSelectScene::PortraitPaletteLoad(int side) {
  const CharacterBase* character = SideCharacter(side);
  if (character == nullptr || colourChoice[side] < 0 || colourChoice[side] >= kColourCount) return;
  const std::string file = PortraitFile(character->dataName);
  const auto base = static_cast<uint8_t>(kPortraitColourBase + kPortraitColours * side);
  graphics->PaletteLoad(scenePalette, file.c_str(), kPortraitColours * colourChoice[side], base, kPortraitColours);
  graphics->PaletteApplyRange(scenePalette, base, kPortraitColours);
}

void CharacterSelectScene::PortraitSlide(int side) { portraitOffset[side] = SlideOffset(slideAngle[side]); }

void CharacterSelectScene::SlidingInStep(int side) {
  GameContext& ctx = *gameContext;
  // The offset uses the angle from before the increment. It reaches 0 at 180, and the next frame's
  // 185 ends the slide. From 90 this takes 19 frames.
  PortraitSlide(side);
  slideAngle[side] = static_cast<int16_t>(slideAngle[side] + 5);
  if (slideAngle[side] > 180) {
    sideState[side] = SelectSideState::Colour;
    ctx.SoundEffectPlay(kSoundNameCall + cursorCell[side]);
  }
  // B checked after the slide ends overrides Colour on the same frame.
  if (ctx.menuPressed[kPressB][side]) {
    sideState[side] = SelectSideState::Cancelling;
    randomTimer[side] = 0;
  }
}

void CharacterSelectScene::CancellingStep(int side) {
  // The portrait slides back out until the angle falls below 90, offset 300. For example, from 185
  // it reaches 85 after 20 frames and the side returns to Choosing.
  if (slideAngle[side] >= 90) {
    PortraitSlide(side);
    slideAngle[side] = static_cast<int16_t>(slideAngle[side] - 5);
  }
  if (slideAngle[side] < 90) sideState[side] = SelectSideState::Choosing;
}

bool CharacterSelectScene::ColourStep(int side) {
  GameContext& ctx = *gameContext;
  const int other = 1 - side;
  if (!stickHeld[side] && ctx.menuX[side] != 0) {
    ctx.SoundEffectPlay(kSoundCursor);
    const auto step = [this, side, &ctx] {
      colourChoice[side] = CursorWrap(colourChoice[side] + ctx.menuX[side], 0, kColourCount - 1);
    };
    step();
    // The colour the other side holds on the same character is skipped.
    if (static_cast<int>(sideState[other]) > 0 && cursorCell[other] == cursorCell[side] &&
        colourChoice[other] == colourChoice[side]) {
      step();
    }
    PortraitPaletteLoad(side);
  }
  if (ctx.menuPressed[kPressA][side] || ctx.menuPressed[kPressD][side]) {
    // D confirms like A and also turns on the alternate-colour marker.
    if (ctx.menuPressed[kPressD][side]) ctx.altPalette[side] = 1;
    if (CharacterBase* character = SideCharacter(side)) character->colour = static_cast<uint8_t>(colourChoice[side]);
    ctx.SoundEffectPlay(kSoundDecision);
    sideState[side] = SelectSideState::Decided;
    // Ladder mode has one human side, so that side's decision ends the selection.
    if (ctx.gameMode == GameMode::Ladder) return true;
  }
  // If A and B are pressed on the same frame, the side is confirmed and then cancelled at once.
  if (ctx.menuPressed[kPressB][side]) sideState[side] = SelectSideState::Cancelling;
  return false;
}

bool CharacterSelectScene::StageStep(int side) {
  GameContext& ctx = *gameContext;
  const int other = 1 - side;
  // Both sides run this each frame while both are in Stage. The shared roulette counter and the
  // stage number therefore advance once per side per frame.
  if (sideState[other] != SelectSideState::Stage) return false;
  int16_t& roulette = randomTimer[0];
  if (roulette == 0) {
    // Right or down goes to StepPrevious, left or up to StepNext; StageStepAnimate changes the
    // stage number when the step ends.
    if (ctx.menuX[side] > 0 || ctx.menuY[side] > 0) {
      ctx.SoundEffectPlay(kSoundCursor);
      BothSides(SelectSideState::StepPrevious);
    } else if (ctx.menuX[side] < 0 || ctx.menuY[side] < 0) {
      ctx.SoundEffectPlay(kSoundCursor);
      BothSides(SelectSideState::StepNext);
    }
    if (!ctx.extraContent && ExtraStage(ctx.stageNumber)) ctx.menuPressed[kPressA][side] = 0;
    if (ctx.menuPressed[kPressA][side]) {
      ctx.SoundEffectPlay(kSoundDecision);
      return true;
    }
  } else {
    --roulette;
    // When the roulette runs out on stage 20, one more tick follows; on a locked extra stage, four
    // more. The stage still advances on that frame, so the roulette never stops on those stages.
    if (roulette == 0) {
      if (ctx.stageNumber == kRouletteStage) roulette = 1;
      if (!ctx.extraContent && ExtraStage(ctx.stageNumber)) roulette = 4;
      if (roulette == 0) {
        ctx.SoundEffectPlay(kSoundDecision);
        StagePreviewLoad();
        return true;
      }
    }
    ctx.stageNumber = static_cast<uint8_t>(ctx.stageNumber >= kLastStage ? 0 : ctx.stageNumber + 1);
  }
  if (ctx.menuPressed[kPressC][side] && roulette == 0) {
    // The roulette lasts 120 to 142 ticks.
    roulette = static_cast<int16_t>(host::Rand() % 23 + 120);
  }
  if (ctx.menuPressed[kPressB][side]) {
    // Both timers are reset so that no character pick or roulette carries on past the return to
    // the grid.
    BothSides(SelectSideState::StagePanelOut);
    randomTimer[0] = randomTimer[1] = 0;
  }
  return false;
}

void CharacterSelectScene::JointSteps() {
  GameContext& ctx = *gameContext;
  if (sideState[0] == SelectSideState::Decided) {
    if (sideState[1] == SelectSideState::Decided) {
      // slideAngle[0] gates both portraits, which slide out together from 180 down to below 90.
      if (slideAngle[0] >= 90) {
        for (int side = 0; side < 2; ++side) {
          PortraitSlide(side);
          slideAngle[side] = static_cast<int16_t>(slideAngle[side] - 5);
        }
      } else {
        // The counter rises by 3 from 0. The last position set is GridPanelY(57), and reaching 60
        // opens the stage phase.
        if (introCounter[3] < 60) {
          // The grid leaves upward.
          gridPanelY = GridPanelY(introCounter[3]);
          introCounter[3] += 3;
        }
        if (introCounter[3] >= 60) {
          BothSides(SelectSideState::StagePanelIn);
          // Entering the stage phase loads the preview and reloads entries 175 to 254 for strips
          // and preview, replacing both portraits' colours.
          if (ctx.stageNumber > kLastStage) ctx.stageNumber = 0;
          const std::string file = StagePreviewFile(ctx.stageNumber);
          stagePreview.reset();
          ctx.PictureLoad(stagePreview, file.c_str(), 0, kPreviewColourBase);
          stagePreviewKey = graphics->SurfaceTopLeftPixel(stagePreview.get());
          graphics->PaletteLoad(scenePalette, kStageStripFile, 0, kStripColourBase, kStripColourCount);
          graphics->PaletteLoad(scenePalette, file.c_str(), 0, kPreviewColourBase, kPreviewColourCount);
          graphics->PaletteApplyRange(scenePalette, kStageColourFirst, kStageColourCount);
        }
      }
    } else if (ctx.menuPressed[kPressB][0]) {
      sideState[0] = SelectSideState::Cancelling;
    }
  } else if (sideState[1] == SelectSideState::Decided) {
    if (ctx.menuPressed[kPressB][1]) sideState[1] = SelectSideState::Cancelling;
  } else if (sideState[0] == SelectSideState::StagePanelIn) {
    // The panel opens by 5 degrees per frame and is open after 18 frames.
    stagePanelSlide += 5;
    if (stagePanelSlide >= 90) {
      stagePanelSlide = 90;
      BothSides(SelectSideState::Stage);
    }
  } else if (sideState[0] == SelectSideState::StagePanelOut || sideState[1] == SelectSideState::StagePanelOut) {
    if (stagePanelSlide > 0) {
      // The panel closes by 4 degrees per frame and never goes below 0. Only then does the grid
      // come back down.
      stagePanelSlide = stagePanelSlide > 4 ? stagePanelSlide - 4 : 0;
    } else {
      // The grid comes back; the characters stay in their slots.
      introCounter[3] -= 3;
      if (introCounter[3] < 0) introCounter[3] = 0;
      gridPanelY = GridPanelY(introCounter[3]);
      if (introCounter[3] == 0) BothSides(SelectSideState::Choosing);
    }
  }

  if (sideState[0] == SelectSideState::Intro || sideState[1] == SelectSideState::Intro) {
    // The counters run from 60 to 0. Over that run the background scroll goes from 95 to 235,
    // panel A from 240 to 160 and panel B from 240 to 110.
    backgroundScroll = 95 - Trunc(Cos(1.5 * introCounter[0]) * -140);
    panelAY = 240 - Trunc((Cos(introCounter[1]) - 0.5) * 160);
    panelBY = 240 - Trunc((Cos(introCounter[2]) - 0.5) * 260);
    gridPanelY = GridPanelY(introCounter[3]);
    for (int32_t& counter : introCounter) {
      if (counter > 0) --counter;
    }
    // The ladder's parked computer side comes to the grid too and stays
    // there idle.
    if (introCounter[3] == 0) BothSides(SelectSideState::Choosing);
  }
}

void CharacterSelectScene::StageStepAnimate() {
  GameContext& ctx = *gameContext;
  const SelectSideState s = sideState[0];
  if (s != SelectSideState::StepNext && s != SelectSideState::StepPrevious) return;
  // The step lasts 9 frames of 10 degrees, and the frame after the angle reaches 90 completes it.
  if (stageStepAngle < 90) {
    stageStepAngle += 10;
    return;
  }
  stageStepAngle = 0;
  BothSides(SelectSideState::Stage);
  if (s == SelectSideState::StepNext) {
    ctx.stageNumber = static_cast<uint8_t>(ctx.stageNumber >= kLastStage ? 0 : ctx.stageNumber + 1);
  } else {
    // Stepping back wraps 0 to kLastStage, as does a stage number out of range.
    ctx.stageNumber = static_cast<uint8_t>(ctx.stageNumber == 0 || ctx.stageNumber > kLastStage
                                               ? kLastStage
                                               : ctx.stageNumber - 1);
  }
  StagePreviewLoad();
}

void CharacterSelectScene::StagePreviewLoad() {
  GameContext& ctx = *gameContext;
  // An out-of-range stage number is reset to 0 before its file name is built.
  if (ctx.stageNumber > kLastStage) ctx.stageNumber = 0;
  const std::string file = StagePreviewFile(ctx.stageNumber);
  stagePreview.reset();
  ctx.PictureLoad(stagePreview, file.c_str(), 0, kPreviewColourBase);
  graphics->PaletteLoad(scenePalette, file.c_str(), 0, kPreviewColourBase, kPreviewColourCount);
  stagePreviewKey = graphics->SurfaceTopLeftPixel(stagePreview.get());
  graphics->PaletteApplyRange(scenePalette, kStageColourFirst, kStageColourCount);
}

SceneId CharacterSelectScene::LeaveForward(bool toWhite) {
  GameContext& ctx = *gameContext;
  // The fade goes to white when a stage was chosen and to black otherwise. kSceneEnterFade is the
  // state the scene has when it is shown again.
  FadeRun(scenePalette, {FadeRange{0, 255, FadePercentOut, toWhite}}, FadeVolumeSelect, ctx.bgmChannel);
  state = kSceneEnterFade;
  // A new run starts at ladder 1 with no opponents defeated and no stages played.
  ctx.ladderNumber = 1;
  ctx.defeatedMask = 0;
  ctx.stagesPlayedMask = 0;
  return kSceneLoading;
}

void CharacterSelectScene::PollSystemKeys() {
  // A lost read leaves the buffer as it was: no key counts this frame.
  uint8_t keys[256] = {};
  input->KeyboardStateRead(keys);
  // The high bit of each byte marks a key that is down. A held key acts on every frame, so a held
  // F1 reloads the bindings each frame.
  if (keys[DIK_ESCAPE] & 0x80) exitRequest = kExitBack;
  if (keys[DIK_F1] & 0x80) input->BindingsLoad();
  const uint8_t presetKeys[3] = {DIK_F2, DIK_F3, DIK_F4};
  for (int n = 0; n < 3; ++n) {
    // F2, F3 and F4 load presets 1, 2 and 3, but only while key.ini's byte 152 is not 0.
    if ((keys[presetKeys[n]] & 0x80) && ConfigByteRead(kPresetKeysByte) != 0) input->BindingsLoadPreset(n + 1);
  }
}
