#include "app/shell.h"
#include "frontend/options_scene.h"
#include "frontend/replay_menu_scene.h"

void ScenesCreate(Shell& shell) {
  CharacterBase** slot1 = &shell.characterSlot[0];
  CharacterBase** slot2 = &shell.characterSlot[1];
  shell.sceneTable[kSceneOptions] = new OptionsScene(shell.hwnd, slot1, slot2, shell.gameContext, &shell.graphics,
                                                     &shell.input, &shell.sound);
  shell.sceneTable[kSceneReplayMenu] = new ReplayMenuScene(shell.hwnd, slot1, slot2, shell.gameContext,
                                                           &shell.graphics, &shell.input, &shell.sound);
}
