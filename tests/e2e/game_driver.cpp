#include "e2e/game_driver.h"

#include "character/character_base.h"
#include "frontend/character_select_scene.h"
#include "frontend/title_scene.h"
#include "host/headless.h"
#include "korvantis_data/data_set.h"
#include "platform/dik.h"

namespace {

namespace hl = host::headless;

// Default bindings: right, left, down, up, then buttons A to D.
constexpr uint8_t kPlayerKeys[2][8] = {
    {DIK_J, DIK_G, DIK_N, DIK_Y, DIK_Q, DIK_W, DIK_E, DIK_D},
    {DIK_RIGHT, DIK_LEFT, DIK_DOWN, DIK_UP, DIK_P, DIK_AT, DIK_LBRACKET, DIK_RBRACKET},
};
enum Button { kRight = 0, kDown = 2, kA = 4, kB = 5 };

constexpr int kBixCell = 1;
// Frames of a fight before its loser is knocked out (or it is left).
constexpr int kFightFrames = 40;

}  // namespace

std::string SceneNames(const std::vector<SceneId>& scenes) {
  static const char* const kNames[kSceneCount] = {"title",  "select",  "loading",    "battle",     "none",
                                                  "result", "options", "staff roll", "replay menu"};
  std::string out;
  for (SceneId id : scenes) {
    if (!out.empty()) out += " > ";
    out += static_cast<unsigned>(id) < kSceneCount ? kNames[id] : "?";
  }
  return out;
}

void GameDriver::SetUp() { datagen::DataSetGenerate(dir.path()); }

void GameDriver::TearDown() {
  hl::FrameWaitHookSet(nullptr);
  for (const auto& box : hl::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
}

void GameDriver::Tap(int player, int button) { hl::KeySet(kPlayerKeys[player][button], true); }

int GameDriver::Play(const Plan& plan, uint64_t frameLimit) {
  Shell shell;
  hl::FrameWaitHookSet([&] {
    if (done_) return;
    if (++frames_ > frameLimit) {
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
  if (scenes.empty() || scenes.back() != scene) {
    if (!scenes.empty() && scenes.back() == kSceneBattle) ++matches_;
    scenes.push_back(scene);
    fightFrames_ = 0;
    fightNoted_ = false;
  }
  hl::KeysClear();
  // Keys go down on every second frame so that each counts as a new press.
  const bool press = frames_ % 2 == 1;
  GameContext& ctx = *shell.gameContext;

  switch (scene) {
    case kSceneTitle: {
      if (titleLeft_) {
        done_ = true;
        host::MessagePost(shell.hwnd, host::kMsgClose);
        return;
      }
      if (plan.demo) return;
      auto& title = *static_cast<TitleScene*>(shell.sceneTable[kSceneTitle]);
      if (!press) return;
      if (title.menuCursor != plan.titleItem) {
        Tap(plan.titlePlayer, kDown);
      } else {
        Tap(plan.titlePlayer, kA);
        titleLeft_ = true;
      }
      return;
    }
    case kSceneCharacterSelect: {
      titleLeft_ = true;
      if (!press) return;
      if (matches_ >= plan.matches) {
        // Back to the title.
        Tap(plan.titlePlayer, kB);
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
        const int player = ctx.gameMode == GameMode::Versus ? side : first;
        if (s == SelectSideState::Choosing && select.cursorCell[side] != kBixCell) {
          Tap(player, kRight);
        } else {
          Tap(player, kA);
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
        fights.push_back({{p1->dataName, p2->dataName}, ctx.gameMode, ctx.ladderNumber});
        fightNoted_ = true;
      }
      if (ctx.roundPhase != 0 || ctx.roundOver != 0) return;
      if (++fightFrames_ < kFightFrames) return;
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
      if (press && fightFrames_ > 4 && !plan.demo) Tap(plan.titlePlayer, kA);
      return;
    case kSceneStaffRoll:
      if (press) Tap(plan.titlePlayer, kA);
      return;
    default: return;
  }
}
