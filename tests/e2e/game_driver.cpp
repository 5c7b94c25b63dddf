/*
 * Drives a headless game through the shell from the plan's choices. Play hooks each frame wait: it
 * counts frames, ends a soak or an overlong run by posting a close, and otherwise calls Frame and
 * then the optional watch. Frame records each scene change in `scenes`, counts a match whenever
 * the battle scene is left, and samples the heap on each title entry. It then taps keys for the
 * current scene: GridStep steers the select cursor, FightInput plays the early fight, and
 * ReplayMenuFrame records a fight and then replays it. The members frames_, matches_,
 * fightFrames_, titleLeft_ and done_ carry this progress from frame to frame.
 */
#include "e2e/game_driver.h"

#include <malloc.h>

#include <algorithm>
#include <iterator>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the address sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__;
// either one sets the same flag.
#define KORVANTIS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVANTIS_ASAN 1
#endif
#ifdef KORVANTIS_ASAN
// The sanitizer runtime's own count; its header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "character/character_base.h"
#include "frontend/character_select_scene.h"
#include "frontend/replay_menu_scene.h"
#include "frontend/title_scene.h"
#include "host/dik.h"
#include "host/headless.h"
#include "support/placeholder_set.h"

namespace {

namespace hl = host::headless;

// Default bindings: right, left, down, up, then buttons A to D.
constexpr uint8_t kDriverKeys[2][8] = {
    {DIK_J, DIK_G, DIK_N, DIK_Y, DIK_Q, DIK_W, DIK_E, DIK_D},
    {DIK_RIGHT, DIK_LEFT, DIK_DOWN, DIK_UP, DIK_P, DIK_AT, DIK_LBRACKET, DIK_RBRACKET},
};
enum DriverButton { kPadRight = 0, kPadLeft = 1, kPadDown = 2, kPadUp = 3, kPadA = 4, kPadB = 5, kPadC = 6 };

// Frames of a fight before its loser is knocked out (or it is left).
constexpr int kDriverFightFrames = 40;

// The heap in use, as the allocator that serves the program counts it.
size_t AllocatedBytes() {
#ifdef KORVANTIS_ASAN
  // Under the sanitizer the allocations are served by its runtime, so its own count is read rather
  // than glibc's.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace

std::string SceneNames(const std::vector<SceneId>& scenes) {
  // The names are indexed by SceneId; an id past the table prints "?", so {title, select, battle}
  // gives "title > select > battle".
  static const char* const kNames[kSceneCount] = {"title",  "select",  "loading",    "battle",     "none",
                                                  "result", "options", "staff roll", "replay menu"};
  std::string out;
  for (SceneId id : scenes) {
    if (!out.empty()) out += " > ";
    out += static_cast<unsigned>(id) < kSceneCount ? kNames[id] : "?";
  }
  return out;
}

// Each test starts on its own fresh copy of the placeholder data.
void GameDriver::SetUp() { PlaceholderSetCopy(dir.path()); }

void GameDriver::TearDown() {
  hl::FrameWaitHookSet(nullptr);
  // Any message box shown during a driven run fails the test.
  for (const auto& box : hl::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
}

// The key stays down for this frame only, because Frame clears every key at the start of each
// frame.
void GameDriver::Tap(int player, int button) { hl::KeySet(kDriverKeys[player][button], true); }

int GameDriver::Play(const Plan& plan, uint64_t frameLimit) {
  Shell shell;
  hl::FrameWaitHookSet([&] {
    // Once a close is posted, done_ keeps later frames from driving or posting the close again.
    if (done_) return;
    ++frames_;
    if (plan.soakFrames != 0 && frames_ >= plan.soakFrames) {
      done_ = true;
      host::MessagePost(shell.hwnd, host::kMsgClose);
      return;
    }
    // Only a non-soak run can overrun; the failure names the scene path taken so far.
    if (plan.soakFrames == 0 && frames_ > frameLimit) {
      ADD_FAILURE() << "still playing after " << frameLimit << " frames: " << SceneNames(scenes);
      done_ = true;
      host::MessagePost(shell.hwnd, host::kMsgClose);
      return;
    }
    Frame(shell, plan);
    if (watch) watch(shell);
  });
  const int code = shell.Run();
  hl::FrameWaitHookSet(nullptr);
  return code;
}

void GameDriver::Frame(Shell& shell, const Plan& plan) {
  const SceneId scene = shell.currentSceneId;
  // On each scene change, leaving a battle completes a match, and fightFrames_ restarts so the
  // result screen's delay counts from its entry.
  if (scenes.empty() || scenes.back() != scene) {
    if (!scenes.empty() && scenes.back() == kSceneBattle) {
      ++matches_;
      if (shell.gameContext->gameMode == GameMode::Replay) ++replayFights_;
    }
    scenes.push_back(scene);
    if (scene == kSceneTitle) allocatedAtTitle.push_back(AllocatedBytes());
    fightFrames_ = 0;
    fightNoted_ = false;
  }
  hl::KeysClear();
  // Keys go down on every second frame so that each counts as a new press.
  const bool press = frames_ % 2 == 1;
  GameContext& ctx = *shell.gameContext;

  switch (scene) {
    case kSceneTitle: {
      // A return to the title after it was left ends an ordinary run.
      if (titleLeft_ && plan.soakFrames == 0) {
        done_ = true;
        host::MessagePost(shell.hwnd, host::kMsgClose);
        return;
      }
      if (plan.demo) return;
      const int item = plan.replay ? 4 : plan.titleItem;
      auto& title = *static_cast<TitleScene*>(shell.sceneTable[kSceneTitle]);
      if (!press) return;
      // Down is tapped until the cursor sits on the wanted item, then A leaves the title.
      if (title.menuCursor != item) {
        Tap(plan.titlePlayer, kPadDown);
      } else {
        Tap(plan.titlePlayer, kPadA);
        titleLeft_ = true;
      }
      return;
    }
    case kSceneCharacterSelect: {
      titleLeft_ = true;
      if (!press) return;
      // After the planned number of fights, B backs out to the title, and that return ends the
      // run.
      if (matches_ >= plan.matches) {
        // Back to the title.
        Tap(plan.titlePlayer, kPadB);
        return;
      }
      auto& select = *static_cast<CharacterSelectScene*>(shell.sceneTable[kSceneCharacterSelect]);
      // A person decides their own side first, then the computer's.
      const int first = ctx.cpuControlled[0] ? 1 : 0;
      for (int side : {first, 1 - first}) {
        const SelectSideState s = select.sideState[side];
        if (s != SelectSideState::Choosing && s != SelectSideState::Colour && s != SelectSideState::Stage) continue;
        // A person chooses for their own side, and for the computer's side
        // after their own.
        const int player = ctx.cpuControlled[0] || ctx.cpuControlled[1] ? first : side;
        // The cells cycle with the match count: with three cells, the fourth match uses cells[0]
        // again.
        const int cell = plan.cells[static_cast<size_t>(matches_) % plan.cells.size()];
        if (s == SelectSideState::Choosing && select.cursorCell[side] != cell) {
          Tap(player, GridStep(select, select.cursorCell[side], cell));
        } else {
          Tap(player, kPadA);
        }
        return;
      }
      return;
    }
    case kSceneBattle: {
      titleLeft_ = true;
      CharacterBase* p1 = shell.characterSlot[0];
      CharacterBase* p2 = shell.characterSlot[1];
      if (!p1 || !p2) return;
      if (!fightNoted_) {
        fights.push_back({{p1->dataName, p2->dataName}, ctx.gameMode, ctx.ladderNumber, ctx.replayMode, {}});
        fights.back().stageNumber = ctx.stageNumber;
        fightNoted_ = true;
      }
      // Fight frames count only while the round is running and not yet over.
      if (ctx.roundPhase != 0 || ctx.roundOver != 0) return;
      // Frames 1 to 39 get FightInput, frame 40 snapshots both fighters, and every later frame
      // ends the fight.
      if (++fightFrames_ < kDriverFightFrames) {
        FightInput(ctx);
        return;
      }
      if (fightFrames_ == kDriverFightFrames) {
        std::string& state = fights.back().state;
        for (const CharacterBase* c : {p1, p2}) {
          state += std::to_string(c->x) + "," + std::to_string(c->y) + " a" + std::to_string(c->action) + " f" +
                   std::to_string(c->frame) + " l" + std::to_string(c->life) + " p" + std::to_string(c->power) + "; ";
        }
      }
      if (plan.soakFrames != 0) return;
      if (plan.escapeFromFight) {
        hl::KeySet(DIK_ESCAPE, true);
        return;
      }
      // The person wins: in the one-player modes the computer's side falls.
      const int loser = ctx.cpuControlled[0] && !ctx.cpuControlled[1] ? 0 : 1;
      shell.characterSlot[loser]->life = 0;
      return;
    }
    case kSceneResult:
      ++fightFrames_;
      // The result screen gets more than four frames before A is tapped.
      if (press && fightFrames_ > 4 && !plan.demo) Tap(plan.titlePlayer, kPadA);
      return;
    case kSceneReplayMenu:
      titleLeft_ = true;
      ReplayMenuFrame(shell, press);
      return;
    case kSceneStaffRoll:
      if (press) Tap(plan.titlePlayer, kPadA);
      return;
    default: return;
  }
}

int GameDriver::GridStep(const CharacterSelectScene& select, int from, int to) {
  // Breadth first from the target, so each cell knows its distance to it.
  constexpr int kCells = CharacterSelectScene::kGridSize;
  int distance[kCells];
  std::fill(std::begin(distance), std::end(distance), kCells);
  std::vector<int> queue = {to};
  distance[to] = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    for (int cell = 0; cell < kCells; ++cell) {
      const SelectCell& c = select.selectGrid[cell];
      const bool leadsThere = c.up == queue[i] || c.down == queue[i] || c.left == queue[i] || c.right == queue[i];
      if (leadsThere && distance[cell] == kCells) {
        distance[cell] = distance[queue[i]] + 1;
        queue.push_back(cell);
      }
    }
  }
  const SelectCell& here = select.selectGrid[from];
  const std::pair<int, int> ways[] = {
      {here.right, kPadRight}, {here.left, kPadLeft}, {here.down, kPadDown}, {here.up, kPadUp}};
  // The first neighbour closer to the target wins, tried in the order right, left, down, up. Links
  // of kCells or more are skipped, and Right is the fallback.
  for (const auto& [cell, pad] : ways) {
    if (cell < kCells && distance[cell] < distance[from]) return pad;
  }
  return kPadRight;
}

// Recorded fights get some play from both sides, so that a replay has
// more than standing still to reproduce: player 1 walks in and attacks,
// player 2 backs off and jumps. Nothing is pressed while a replay plays.
void GameDriver::FightInput(const GameContext& ctx) {
  // Replays and demos must play only what was recorded, so no key is pressed.
  if (ctx.replayMode == ReplayMode::Play || ctx.gameMode == GameMode::Demo) return;
  // Both players hold their Right on fight frames 1 to 19; player 1 taps C on frames 3, 9, 15 and
  // so on, and player 2 taps Up on frame 25.
  if (fightFrames_ < 20) {
    hl::KeySet(kDriverKeys[0][kPadRight], true);
    hl::KeySet(kDriverKeys[1][kPadRight], true);
  }
  if (fightFrames_ % 6 == 3) hl::KeySet(kDriverKeys[0][kPadC], true);
  if (fightFrames_ == 25) hl::KeySet(kDriverKeys[1][kPadUp], true);
}

void GameDriver::ReplayMenuFrame(Shell& shell, bool press) {
  if (!press) return;
  auto& menu = *static_cast<ReplayMenuScene*>(shell.sceneTable[kSceneReplayMenu]);
  const int player = 0;
  switch (menu.menuPhase) {
    case ReplayMenuScene::kPhaseChoosing:
      // The first two replay fights take slot row 0; after that the cursor climbs to the back row.
      if (replayFights_ < 2) {
        Tap(player, menu.slotRow == 0 ? kPadA : kPadUp);
      } else {
        Tap(player, menu.slotRow == ReplayMenuScene::kBackRow ? kPadA : kPadUp);
      }
      return;
    case ReplayMenuScene::kPhaseActions: {
      // The first visit records a fight and later visits play it back; the overwrite prompt is
      // always accepted with A.
      const int8_t wanted = replayFights_ == 0 ? ReplayMenuScene::kActionRecord : ReplayMenuScene::kActionPlay;
      Tap(player, menu.actionChoice == wanted ? kPadA : kPadDown);
      return;
    }
    case ReplayMenuScene::kPhaseOverwrite: Tap(player, kPadA); return;
    default: return;
  }
}
