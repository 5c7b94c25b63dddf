// EXtilbor's class: its own fields and their reset, the power mode's
// trigger and what the mode does tick by tick (the gauge, the aura, the
// tint, the quickened frames and the faster values).
#include <gtest/gtest.h>

#include "character/fight_state.h"
#include "context/game_context.h"
#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

// Fixture for the power-mode checks; Ready starts each case at life 1665, the highest life the
// trigger cases below still let fire.
class EXtilborClassTest : public EXtilborRig {
 protected:
  // Player 1 standing, low, with a full gauge, in the deciding round of a
  // two-round fight.
  void Ready() { LowWithFullGauge(1665, 1, 2); }
};

// Each of the four own fields alone is set to 7 and must move the fight digest, while darkenHeld
// must not; FightReset must then clear both kinds along with the shared fields.
TEST_F(EXtilborClassTest, TheResetClearsTheOwnFieldsAndTheDigestCountsWhatDecidesAFight) {
  CharacterEXtilbor& c = P1();
  const uint64_t clean = FightStateHash(c);
  int32_t* fields[] = {&c.finishObjectOut, &c.paletteCycle, &c.auraEffectTimer, &c.powerMode};
  // Each field goes back to 0 before the next is set, so only one differs from the clean state at
  // a time.
  for (int32_t* field : fields) {
    *field = 7;
    EXPECT_NE(FightStateHash(c), clean) << "a field that decides the fight is in the digest";
    *field = 0;
  }
  c.darkenHeld = 1;
  EXPECT_EQ(FightStateHash(c), clean) << "the darkening is drawing only";
  // All own fields and the shared ones are dirtied together so a single FightReset is shown to
  // clear every one.
  for (int32_t* field : fields) *field = 5;
  SharedFieldsDirty(c);
  c.FightReset();
  for (int32_t* field : fields) EXPECT_EQ(*field, 0);
  EXPECT_EQ(c.darkenHeld, 0);
  ExpectSharedFieldsClean(c);
}

TEST_F(EXtilborClassTest, TheTriggerNeedsTheDecidingRoundLowLifeAFullGaugeAndAFreeStateOnTheGround) {
  // Each case applies one change to the Ready state; "life 1666" against "life 1" brackets the
  // low-life bound, and "crouching down" against "standing up" splits the transition states.
  struct Case {
    const char* name;
    void (*set)(CharacterEXtilbor& c, CharacterEXtilbor& o, GameContext& g);
    bool fires;
  } cases[] = {
      {"ready", [](CharacterEXtilbor&, CharacterEXtilbor&, GameContext&) {}, true},
      {"life 1666", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.life = 1666; }, false},
      {"life 1", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.life = 1; }, true},
      {"life 0", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.life = 0; }, false},
      {"power 2999", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.power = 2999; }, false},
      {"one round to none", [](CharacterEXtilbor&, CharacterEXtilbor& o, GameContext&) { o.roundsWon = 0; }, false},
      {"none to one round", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.roundsWon = 0; }, false},
      {"a one-round fight",
       [](CharacterEXtilbor& c, CharacterEXtilbor& o, GameContext& g) { c.roundsWon = o.roundsWon = 0, g.roundsToWin = 1; },
       true},
      {"the opponent knocked out", [](CharacterEXtilbor&, CharacterEXtilbor& o, GameContext&) { o.life = 0; }, false},
      {"y -1", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.y = -1; }, false},
      {"crouching down", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.action = 8; }, false},
      {"standing up", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.action = 7; }, true},
      {"crouching", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.action = 3; }, true},
      {"dashing", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.action = 163; }, false},
      {"already powered", [](CharacterEXtilbor& c, CharacterEXtilbor&, GameContext&) { c.powerMode = 1; }, false},
  };
  // Ready runs again for every case so the previous case's change cannot carry over.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Ready();
    k.set(P1(), P2(), *context);
    // The action is saved so a case that must not fire can be checked as leaving it untouched.
    const uint16_t before = P1().action;
    P1().ActionPre();
    EXPECT_EQ(P1().action, k.fires ? uint16_t{CharacterEXtilbor::kPowerUp} : before);
    // Even a firing case keeps powerMode 0: ActionPre only switches to kPowerUp, and the mode
    // itself starts in that move.
    EXPECT_EQ(P1().powerMode, k.name == std::string("already powered") ? 1 : 0) << "the mode starts in the move";
  }
}

TEST_F(EXtilborClassTest, ThePowerUpSpendsTheGaugeFreezesTheOpponentAndTheModeRefillsIt) {
  Ready();
  CharacterEXtilbor& c = P1();
  EXPECT_EQ(c.Movement().walkForwardVx, 0.9);
  // One tick runs the trigger and the move's start: the gauge drops to 0 and the walk speed rises
  // from 0.9 to 1.05.
  Run(1);
  ASSERT_EQ(c.action, CharacterEXtilbor::kPowerUp);
  EXPECT_EQ(c.powerMode, 1);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.Movement().walkForwardVx, 1.05);
  // Starts at 1 to count the freeze already set on the tick of the first Run.
  int frozen = 1;
  for (int n = 1; n <= 300; ++n) {
    if (c.freezeOpponent > 0) ++frozen;
    Run(1);
    ASSERT_EQ(c.power, n) << "a point a tick from the next tick on";
  }
  EXPECT_EQ(frozen, 180) << "the opponent is frozen for 180 ticks";
  // FightReset ends the mode and puts the walk speed back to 0.9.
  c.FightReset();
  EXPECT_EQ(c.powerMode, 0);
  EXPECT_EQ(c.Movement().walkForwardVx, 0.9);
}

TEST_F(EXtilborClassTest, TheModeTrailsAnAuraEverySecondTickAndTintsOnItsCycle) {
  Ready();
  CharacterEXtilbor& c = P1();
  c.powerMode = 1;
  c.power = 500;
  c.tintColour = 0;
  // Each aura draws its x, then its y.
  RandomScript({{0, 40}, {90 - 1, 90}, {40 - 1, 40}, {0, 90}, {20, 40}, {45, 90}});
  // Records the ticks on which a glitter effect was added.
  std::vector<int> auraTicks;
  for (int t = 1; t <= 17; ++t) {
    const size_t before = Effects(sfx::kGlitter).size();
    c.ActionPre();
    if (Effects(sfx::kGlitter).size() > before) auraTicks.push_back(t);
    // By tick 5 the three auras have used all six scripted draws, so the script is checked empty
    // and refilled for the later auras.
    if (t == 5) {
      ExpectAllDrawn();
      RandomScript(Draws(12, {0, 40}) + Draws(12, {0, 90}));
    }
  }
  // 500 plus one per ActionPre call over 17 calls gives 517.
  EXPECT_EQ(c.power, 517) << "unclamped until the timer step";
  EXPECT_EQ(c.tintColour, 0) << "no tint before the 18th tick";
  EXPECT_EQ(c.paletteCycle, 17);
  c.ActionPre();
  EXPECT_EQ(c.tintColour, 209);
  EXPECT_EQ(auraTicks, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17}));
  // The first three at their drawn places: 20 - x along the facing, y up.
  const std::vector<EffectSlot> auras = Effects(sfx::kGlitter);
  ASSERT_GE(auras.size(), 3u);
  // With x drawn as 0, 39 and 20 and y as 89, 0 and 45: 240+20-0=260 and -89, 240+20-39=221 and 0,
  // 240+20-20=240 and -45.
  EXPECT_EQ(auras[0].x, 240 + 20);
  EXPECT_EQ(auras[0].y, -89);
  EXPECT_EQ(auras[1].x, 240 - 19);
  EXPECT_EQ(auras[1].y, 0);
  EXPECT_EQ(auras[2].x, 240);
  EXPECT_EQ(auras[2].y, -45);
  EXPECT_EQ(auras[0].blendMode, 2);
  EXPECT_EQ(auras[0].layer, 1);

  // Hit or held, no aura rises; the timer waits below 0 and one comes the
  // first tick after.
  Start(kActionHitFirst);
  c.powerMode = 1;
  // In the hit reaction the timer drops from 1 to -2 over three ticks without spawning.
  c.auraEffectTimer = 1;
  RandomScript({{0, 40}, {0, 90}});
  for (int t = 0; t < 3; ++t) c.ActionPre();
  EXPECT_EQ(c.auraEffectTimer, -2);
  EXPECT_TRUE(Effects(sfx::kGlitter).empty());
  // Once standing, the next tick spawns one aura from the two draws scripted before the hit.
  Enter(c, kActionStand);
  c.ActionPre();
  EXPECT_EQ(Effects(sfx::kGlitter).size(), 1u);
  ExpectAllDrawn();
}

TEST_F(EXtilborClassTest, TheModeQuickensTheListedStatesByTwoTicksAFrame) {
  struct Case {
    uint16_t id;
    int32_t fileFrames;  // the frame's duration; three ticks each
    int ticks;           // in the power mode
  } cases[] = {
      {kActionWalkForward, 2, 4}, {kActionWalkBack, 1, 1}, {kActionStand, 1, 1},  {kActionCrouch, 1, 1},
      {200, 1, 1},                {271, 2, 4},               {kActionBurst, 1, 1},  {120, 1, 1},
      {kActionStandUp, 1, 3},     {kActionFall, 1, 3},       {kActionLanding, 1, 3}, {220, 1, 3},
      {252, 2, 6},                {kActionHitFirst, 1, 3},   {80, 1, 1},
  };
  SequenceDurations s = ProfileSequences();
  // Only the listed states get their duration overridden; the rest keep the profile's sequences.
  for (const Case& k : cases) s[k.id] = Frames(12, k.fileFrames);
  Fighters(s);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    for (int mode = 0; mode < 2; ++mode) {
      // The fall starts at y -300 so it stays airborne and in its state while counted.
      Start(k.id, 240, k.id == kActionFall ? -300 : 0);
      P1().powerMode = mode;
      int ticks = 0;
      // Counts ticks until the state leaves frame 0 or the action changes; the cap of 20 ends the
      // loop if neither happens.
      while (P1().frame == 0 && P1().action == k.id && ticks < 20) {
        Body();
        ++ticks;
      }
      // Normally each file frame lasts three ticks; where the power count equals that, as for 252
      // (2 frames, 6 ticks), the state is not quickened.
      EXPECT_EQ(ticks, mode == 1 ? k.ticks : 3 * k.fileFrames) << "power mode " << mode;
    }
  }
}

}  // namespace
}  // namespace extilbor_test
