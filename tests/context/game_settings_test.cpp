// The game settings' ranges: a stored value out of range stands for the
// default.
#include "context/game_settings.h"

#include <gtest/gtest.h>

#include "context/context_fixture.h"

namespace {

// Reuses ContextTest so that Make() gives a context to store settings in.
class Settings : public ContextTest {};

// Stored gives back whatever was stored, even out of range, while Value gives a default for the
// values the cases mark invalid. That default is 2 for DamageLevel, CpuLevel and RoundsSetting,
// and 1 for DrawEveryFrame and EffectBursts.
TEST_F(Settings, ValuesInForceAndTheirKeyIniBytes) {
  auto context = Make();
  struct Case {
    GameSetting setting;
    int32_t stored;
    int32_t value;
  } cases[] = {
      {GameSetting::DrawEveryFrame, 0, 0},   {GameSetting::DrawEveryFrame, 1, 1},
      {GameSetting::DrawEveryFrame, -1, 1},  {GameSetting::DrawEveryFrame, 254, 1},
      {GameSetting::DamageLevel, 1, 1},      {GameSetting::DamageLevel, 3, 3},
      {GameSetting::DamageLevel, 0, 2},      {GameSetting::DamageLevel, 4, 2},
      {GameSetting::EffectBursts, 0, 0},     {GameSetting::EffectBursts, 255, 1},
      {GameSetting::CpuLevel, 4, 4},         {GameSetting::CpuLevel, 5, 2},
      {GameSetting::CpuLevel, 0, 2},         {GameSetting::RoundsSetting, 3, 3},
      {GameSetting::RoundsSetting, 0, 2},    // rounds 0 plays as the default
      {GameSetting::RoundsSetting, 200, 2},
  };
  // Each case stores and then reads back both ways, one after another on the same context.
  for (const Case& c : cases) {
    GameSettingStore(*context, c.setting, c.stored);
    EXPECT_EQ(GameSettingStored(*context, c.setting), c.stored) << static_cast<int>(c.setting);
    EXPECT_EQ(GameSettingValue(*context, c.setting), c.value)
        << static_cast<int>(c.setting) << " stored " << c.stored;
  }
  // These are the key.ini byte positions the context's settings test writes: 33, 34, 35, 36 and
  // 38. None of these five settings uses byte 37.
  EXPECT_EQ(GameSettingInfoGet(GameSetting::CpuLevel).iniByte, 33);
  EXPECT_EQ(GameSettingInfoGet(GameSetting::DrawEveryFrame).iniByte, 34);
  EXPECT_EQ(GameSettingInfoGet(GameSetting::EffectBursts).iniByte, 35);
  EXPECT_EQ(GameSettingInfoGet(GameSetting::DamageLevel).iniByte, 36);
  EXPECT_EQ(GameSettingInfoGet(GameSetting::RoundsSetting).iniByte, 38);
}

}  // namespace
