/*
 * Pairs each options setting with its range, default and key.ini byte, reads or writes the
 * matching GameContext field, and resolves the value in force. GameSettingValue joins the table
 * with the stored field, so an out-of-range value reads as the default while the field itself
 * stays unchanged.
 */
#include "context/game_settings.h"

#include "context/game_context.h"

namespace {

// Rows follow the GameSetting order: lowest, highest, default, key.ini byte, stored offset.
constexpr GameSettingInfo kInfo[kGameSettingCount] = {
    {0, 1, 1, 34, 1},  // drawEveryFrame
    {1, 3, 2, 36, 0},  // damageLevel
    {0, 1, 1, 35, 1},  // effectBursts
    {1, 4, 2, 33, 0},  // cpuLevel
    {1, 3, 2, 38, 0},  // roundsSetting
};

}  // namespace

const GameSettingInfo& GameSettingInfoGet(GameSetting setting) {
  // The modulo keeps an enum value past 4 inside the table; 5 wraps to drawEveryFrame's row.
  return kInfo[static_cast<int>(setting) % kGameSettingCount];
}

int32_t GameSettingStored(const GameContext& context, GameSetting setting) {
  switch (setting) {
    case GameSetting::DrawEveryFrame: return context.drawEveryFrame;
    case GameSetting::DamageLevel: return context.damageLevel;
    case GameSetting::EffectBursts: return context.effectBursts;
    case GameSetting::CpuLevel: return context.cpuLevel;
    case GameSetting::RoundsSetting: return context.roundsSetting;
  }
  return 0;
}

void GameSettingStore(GameContext& context, GameSetting setting, int32_t value) {
  switch (setting) {
    case GameSetting::DrawEveryFrame: context.drawEveryFrame = value; break;
    // The cast keeps only the low byte: 300 is stored as 44.
    case GameSetting::DamageLevel: context.damageLevel = static_cast<uint8_t>(value); break;
    case GameSetting::EffectBursts: context.effectBursts = static_cast<uint8_t>(value); break;
    case GameSetting::CpuLevel: context.cpuLevel = static_cast<uint8_t>(value); break;
    case GameSetting::RoundsSetting: context.roundsSetting = static_cast<uint8_t>(value); break;
  }
}

int32_t GameSettingValue(const GameContext& context, GameSetting setting) {
  const GameSettingInfo& info = GameSettingInfoGet(setting);
  const int32_t stored = GameSettingStored(context, setting);
  // A stored cpuLevel of 7 lies outside 1..4, so this returns the default 2.
  return stored >= info.lowest && stored <= info.highest ? stored : info.byDefault;
}
