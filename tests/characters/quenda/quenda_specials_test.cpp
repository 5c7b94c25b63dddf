// Quenda's specials on the tick driver: each one's length and end, what it
// releases where and when, the EX flashes and their heat, and the specials
// that count as connected from their first frame step on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

class QuendaSpecialsTest : public QuendaRig {
 protected:
  // Player 1 in `id` at (240.7, y) facing `facing`, the opponent far off.
  void Begin(uint16_t id, int8_t facing = 1) { Start(id, facing == 1 ? 240.7 : 400.7, Air(id) ? kHigh : 0, facing); }
  static bool Air(uint16_t id) { return (id >= 256 && id <= 258) || (id >= 262 && id <= 264) || id >= 268; }
  // Up to the tick whose frame step makes frame n, then that tick's body
  // alone: what it releases is where it was put.
  void BodyOnStepTo(uint16_t n) {
    RunTo(static_cast<uint16_t>(n - 1));
    Run(2);
    Body();
  }

  static constexpr double kHigh = -150;
};

TEST_F(QuendaSpecialsTest, LengthsAndEnds) {
  struct Row {
    uint16_t id;
    int ticks;
    uint16_t after;
    bool turns;  // faces the opponent at its end
  } rows[] = {
      {250, 60, kActionStand, false}, {251, 48, kActionStand, false}, {252, 66, kActionStand, false},
      {253, 102, kActionStand, false}, {254, 126, kActionStand, false}, {255, 174, kActionStand, false},
      {256, 54, kActionFall, false},  {257, 54, kActionFall, false},  {258, 48, kActionFall, false},
      {259, 42, kActionStand, true},  {260, 42, kActionStand, true},  {261, 54, kActionStand, true},
      {262, 54, kActionFall, false},  {263, 48, kActionFall, false},  {264, 66, kActionFall, false},
      {265, 30, kActionStand, true},  {266, 30, kActionStand, true},  {267, 30, kActionStand, true},
      {268, 30, kActionFall, false},  {269, 30, kActionFall, false},  {270, 30, kActionFall, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Begin(r.id);
    P2().x = 100;
    EXPECT_EQ(RunWhile(r.id), r.ticks);
    EXPECT_EQ(P1().action, r.after);
    EXPECT_EQ(P1().facing, r.turns ? -1 : 1);
  }
  // The dives drop into the fall as they are, with a lighter gravity; the
  // air calls and shots restart into it.
  Begin(256);
  RunWhile(256);
  EXPECT_EQ(P1().ay, 0.028);
  EXPECT_EQ(P1().hitResult, 3) << "no restart";
  Begin(268);
  RunWhile(268);
  EXPECT_EQ(P1().ay, 0.035);
  EXPECT_EQ(P1().hitResult, 0);
}

TEST_F(QuendaSpecialsTest, TheFirstTickTheExFlashAndTheDivesHover) {
  {
    SCOPED_TRACE("the first tick");
    struct Row {
      uint16_t id;
      double vx, vy;  // from 1.2 and -0.8
      double ay;      // from 0.5
      int16_t power;
    } rows[] = {
        {250, 0, 0, 0, 45},     {251, 0, 0, 0, 45},     {252, 0, 0, 0.5, 45},  {253, 0, 0, 0.5, 0},
        {255, 0, 0, 0.5, 0},    {256, 0.3, -0.19, 0.01, 0}, {258, 0.3, -0.19, 0.01, 0},
        {259, 0, 0, 0, 0},      {261, 0, 0, 0, 0},      {262, 0.6, -0.39, 0.01, 45}, {264, 0.6, -0.39, 0.01, 45},
        {265, 0, 0, 0, 0},      {268, 0.6, -0.39, 0.01, 45},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Begin(r.id);
      P1().vx = 1.2;
      P1().vy = -0.8;
      P1().ay = 0.5;
      P1().groundDashes = 1;
      Body();
      EXPECT_DOUBLE_EQ(P1().vx, r.vx);
      EXPECT_DOUBLE_EQ(P1().vy, r.vy) << "after its own gravity";
      EXPECT_DOUBLE_EQ(P1().ay, r.ay);
      EXPECT_EQ(P1().power, r.power);
      if (!Air(r.id)) {
        EXPECT_EQ(P1().groundDashes, 0);
      }
    }
  }

  {
    SCOPED_TRACE("the ex flash and its heat");
    Reset();
    for (uint16_t id : {252, 255, 258, 261, 264, 270}) {
      for (uint8_t maxMode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << id << " maxMode " << int{maxMode});
        Begin(id, -1);
        P1().maxMode = maxMode;
        Body();
        EXPECT_EQ(P1().heat, maxMode ? 550 : 300);
        const std::vector<EffectSlot> flash = Effects(33);
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(flash[0].x, 400);
        EXPECT_EQ(flash[0].y, Air(id) ? -200 : -50);
        EXPECT_EQ(flash[0].blendMode, 2);
        EXPECT_EQ(flash[0].layer, 1);
        EXPECT_EQ(flash[0].pendingSound, 11);
        Body();
        EXPECT_EQ(P1().heat, maxMode ? 550 : 300) << "once";
      }
    }
    for (uint16_t id : {250, 253, 256, 259, 262, 265, 267, 268}) {
      Begin(id);
      Body();
      EXPECT_EQ(P1().heat, 800) << id;
      EXPECT_TRUE(Effects(33).empty()) << id;
    }
  }

  {
    SCOPED_TRACE("the dives hover down slowly and stop on the ground");
    Reset();
    Begin(257);
    P1().vy = 4;
    Body();
    EXPECT_EQ(P1().vy, 0.2) << "capped";
    Start(257, 240, 0);
    P1().vy = 1;
    Body();
    EXPECT_EQ(P1().vy, 0) << "on the ground it stays there";
  }
}

// Some specials count as connected from their first frame step on, so that
// a super may cut them short whether or not they struck.
TEST_F(QuendaSpecialsTest, TheSpecialsThatCountAsConnected) {
  SelectionTablesOpen();
  for (uint16_t id = 250; id <= 270; ++id) {
    SCOPED_TRACE(id);
    const bool counts = id <= 251 || (id >= 256 && id <= 258) || id == 262 || id == 263 || (id >= 265 && id <= 267);
    Begin(id);
    RunTo(1);
    EXPECT_EQ(P1().hitResult, counts ? 3 : 0);
    P1().power = 1000;
    P1().command = 170;
    P1().ActionSelect();
    const int started = Air(id) ? 312 : 315;
    EXPECT_EQ(P1().action, counts ? started : id);
  }
}

TEST_F(QuendaSpecialsTest, WhatEachReleasesWhereAndWhen) {
  struct Spawn {
    uint16_t id;
    int dx, dy;  // from the whole-pixel position, along the facing
    uint8_t blend;
  };
  struct Row {
    uint16_t move;
    uint16_t onStepTo;  // 0: at the first tick of `atFrame`
    uint16_t atFrame;
    std::vector<Spawn> spawns;
    int voice;
  } rows[] = {
      {250, 4, 0, {{401, 38, -40, 2}}, 5},
      {251, 4, 0, {{401, 38, -40, 2}}, 5},
      {252, 5, 0, {{427, 38, -40, 2}}, 5},
      {256, 4, 0, {{402, 14, 0, 0}, {402, 60, -16, 0}}, 1},
      {258, 4, 0, {{404, 14, 0, 0}, {404, 60, -16, 0}}, 1},
      {255, 0, 3, {{417, 23, -48, 2}}, -1},
      {259, 0, 2, {{407, -30, -30, 2}}, -1},
      {269, 0, 2, {{407, -30, -30, 2}}, -1},
      {262, 4, 0, {{408, 36, -48, 2}}, 5},
      {264, 5, 0, {{428, 29, -52, 2}}, 5},
      {265, 0, 3, {{418, 100, -480, 2}, {418, 80, -520, 2}, {418, 130, -530, 2}}, 6},
      {266, 0, 3, {{418, 180, -480, 2}, {418, 160, -520, 2}, {418, 210, -530, 2}}, 6},
      {267, 0, 3, {{418, 260, -480, 2}, {418, 240, -520, 2}, {418, 290, -530, 2}}, 6},
  };
  for (const Row& r : rows) {
    for (int8_t facing : {1, -1}) {
      SCOPED_TRACE(testing::Message() << r.move << " facing " << int{facing});
      Begin(r.move, facing);
      if (r.onStepTo != 0) {
        BodyOnStepTo(r.onStepTo);
      } else {
        RunTo(r.atFrame);
        EXPECT_TRUE(Objects(400, 449).empty());
        Body();
      }
      const std::vector<int> found = Objects(400, 449);
      ASSERT_EQ(found.size(), r.spawns.size());
      // Quenda's whole-pixel position as the body saw it.
      const double x0 = std::trunc(P1().x);
      const double y0 = std::trunc(P1().y);
      EXPECT_EQ(x0, facing == 1 ? 240 : 400);
      for (size_t i = 0; i < found.size(); ++i) {
        const SubObject& o = Object(found[i]);
        const Spawn& s = r.spawns[i];
        EXPECT_EQ(o.action, s.id);
        EXPECT_EQ(o.x, x0 + s.dx * facing);
        EXPECT_EQ(o.y, y0 + s.dy);
        EXPECT_EQ(o.facing, facing);
        EXPECT_EQ(o.blendMode, s.blend);
        EXPECT_EQ(o.layer, 1);
        EXPECT_EQ(P1().objectProtect[found[i]], 0);
      }
      if (r.voice >= 0) {
        EXPECT_EQ(P1().voiceRequest, r.voice);
      }
    }
  }
}

TEST_F(QuendaSpecialsTest, TheExFormsLaterReleases) {
  {
    SCOPED_TRACE("the ex shots come at frame five and twenty and forty ticks later");
    struct Row {
      uint16_t move;
      uint16_t shot;
      int places[3][2];
    } rows[] = {{252, 427, {{38, -40}, {45, -20}, {45, -60}}}, {264, 428, {{29, -52}, {36, -38}, {36, -72}}}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.move);
      Begin(r.move);
      std::vector<std::pair<int, int32_t>> spawned;  // tick from frame 5, the order's actionVarC
      int frame5 = -1;
      driver.afterActionRun = [&] {
        if (frame5 < 0 && P1().frame == 5) frame5 = Now() + 1;
        for (size_t n = FreshObjects(r.shot, r.shot).size(); n > 0; --n) spawned.push_back({Now() + 1 - frame5, P1().actionVarC});
      };
      RunWhile(r.move);
      driver.afterActionRun = nullptr;
      ASSERT_EQ(spawned.size(), 3u);
      EXPECT_EQ(spawned[0].first, 0) << "on the step to frame 5";
      EXPECT_EQ(spawned[1].first, 20);
      EXPECT_EQ(spawned[2].first, 40);
      if (r.move == 264) {
        EXPECT_EQ(spawned[0].second, 0);
        EXPECT_EQ(spawned[1].second, 1);
        EXPECT_EQ(spawned[2].second, 2);
      }
    }
  }

  {
    SCOPED_TRACE("the ex calls three more at sixteen thirty two and forty eight ticks from frame two");
    Reset();
    // The air call plays its frames once: they must last for all three.
    Sequences s = QuendaSequences();
    s[270] = {1, 1, 1, 1, 1, 1, 1, 1, 10, 1};
    Fighters(s);
    for (uint16_t id : {261, 270}) {
      SCOPED_TRACE(id);
      Begin(id);
      std::vector<int> calls;
      int frame2 = -1;
      driver.afterActionRun = [&] {
        if (frame2 < 0 && P1().frame == 2) frame2 = Now() + 1;
        for (size_t n = FreshObjects(CharacterQuenda::kCall, CharacterQuenda::kCall).size(); n > 0; --n)
          calls.push_back(Now() + 1 - frame2);
      };
      RunWhile(id);
      driver.afterActionRun = nullptr;
      EXPECT_EQ(calls, (std::vector<int>{1, 16, 32, 48}));
    }
  }
}

TEST_F(QuendaSpecialsTest, TheFlurryStrikesOnFramesFourAndSixOfEveryPass) {
  struct Row {
    uint16_t id;
    int16_t hits;
    int passes;
  } rows[] = {{253, 5, 7}, {254, 9, 9}, {255, 18, 13}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Begin(r.id);
    Run(1);
    EXPECT_EQ(P1().hitsLeft, r.hits);
    RunWhile(r.id);
    EXPECT_EQ(P1().power, 2 * r.passes);
    EXPECT_EQ(soundEffects.size(), 2u * r.passes);
    for (const Request& q : soundEffects) EXPECT_EQ(q.id, 20);
  }
  // 253 may connect again only while it has hits left; 254 always.
  for (uint16_t id : {253, 254}) {
    Begin(id);
    RunTo(2);
    P1().hitsLeft = 0;
    P1().hitResult = 3;
    RunTo(3);
    EXPECT_EQ(P1().hitResult, id == 253 ? 3 : 0) << id;
  }
  // The EX flurry's aura comes once, on the first pass, and goes with it.
  Begin(255);
  size_t most = 0;
  driver.afterActionRun = [&] { most = std::max(most, Objects(CharacterQuenda::kAura).size()); };
  RunWhile(255);
  driver.afterActionRun = nullptr;
  EXPECT_EQ(most, 1u);
  EXPECT_TRUE(Objects(CharacterQuenda::kAura).empty());
}

}  // namespace
}  // namespace quenda_test
