// The five game settings the options screen changes, with their ranges,
// defaults and key.ini bytes. The context keeps each setting as key.ini held
// it; a value outside its range (a damaged or hand-edited file) stands for
// the setting's default wherever the setting is shown, stepped or played,
// and is never used as an index.
#pragma once

#include <cstdint>

class GameContext;

// In the order of the options menu's items 0 to 4.
enum class GameSetting : uint8_t { DrawEveryFrame, DamageLevel, EffectBursts, CpuLevel, RoundsSetting };
constexpr int kGameSettingCount = 5;

struct GameSettingInfo {
  int32_t lowest;
  int32_t highest;
  int32_t byDefault;
  // key.ini holds value + storedOffset at this byte.
  uint8_t iniByte;
  int32_t storedOffset;
};

const GameSettingInfo& GameSettingInfoGet(GameSetting setting);

// The field as the context holds it.
int32_t GameSettingStored(const GameContext& context, GameSetting setting);
void GameSettingStore(GameContext& context, GameSetting setting, int32_t value);
// The value in force: the stored value when it is in range, else the default.
int32_t GameSettingValue(const GameContext& context, GameSetting setting);
