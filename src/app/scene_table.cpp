/*
 * Fills the shell's scene table, building each scene with the same shell-owned arguments and
 * storing it under its id.
 */
#include "app/shell.h"
#include "battle/battle_scene.h"
#include "frontend/character_select_scene.h"
#include "frontend/loading_scene.h"
#include "frontend/options_scene.h"
#include "frontend/replay_menu_scene.h"
#include "frontend/result_scene.h"
#include "frontend/staff_roll_scene.h"
#include "frontend/title_scene.h"

namespace {

template <typename S>
void SceneCreate(Shell& shell, SceneId id) {
  // The character slots go by address, so scenes see characters stored there later; the game
  // context goes by value and must exist first, as Run arranges.
  shell.sceneTable[id] = new S(shell.hwnd, &shell.characterSlot[0], &shell.characterSlot[1], shell.gameContext,
                               &shell.graphics, &shell.input, &shell.sound);
}

}  // namespace

// Run calls this through sceneFactory.
void ScenesCreate(Shell& shell) {
  // The eight scenes by id; id 4 stays empty.
  SceneCreate<TitleScene>(shell, kSceneTitle);
  SceneCreate<CharacterSelectScene>(shell, kSceneCharacterSelect);
  SceneCreate<LoadingScene>(shell, kSceneLoading);
  SceneCreate<BattleScene>(shell, kSceneBattle);
  SceneCreate<ResultScene>(shell, kSceneResult);
  SceneCreate<OptionsScene>(shell, kSceneOptions);
  SceneCreate<StaffRollScene>(shell, kSceneStaffRoll);
  SceneCreate<ReplayMenuScene>(shell, kSceneReplayMenu);
}
