// Polv on its placeholder data set, with the battle's own hit resolution:
// every shared state it plays its own way and every move, started next to a
// second polv, stays inside its sequences, lets the opponent go again, and
// comes back to the free states on the ground without a message box.
#include <gtest/gtest.h>

#include <vector>

#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvPlaceholderTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    PlaceholderFighters();
    HitsResolved();
    context->viewRect = {140, -240, 460, 0};
  }
  // Player 1 in `id` at (300, y), the opponent close in front at height oppY.
  void Start(uint16_t id, double y, double oppY) {
    for (CharacterBase* c : slots) {
      c->life = 9999;
      c->power = 3000;
      c->heat = 600;
      c->freezeOpponent = 0;
      c->hitStop = 0;
      c->noKoTimer = 0;
      c->vx = c->vy = 0;
      c->ay = 0.04;
      c->throwImmune = 0;
      c->invulnTimer = 0;
    }
    CharacterPolv& c = P1();
    c.x = 300;
    c.y = y;
    c.facing = 1;
    P2().x = 325;
    P2().y = oppY;
    P2().facing = -1;
    Enter(P2(), oppY < 0 ? kActionJumpUp : kActionStand);
    if (oppY < 0) P2().frame = 4;
    Enter(c, id);
  }
  bool Free(const CharacterBase& c) const {
    return c.action < 50 && c.y == 0 && !(c.action >= 4 && c.action <= 16) && c.action != 9 && c.action != 10;
  }
};

TEST_F(PolvPlaceholderTest, EveryMoveRunsInsideItsSequencesAndLetsGo) {
  struct Entry {
    uint16_t id;
    double y;
    double oppY;
  };
  std::vector<Entry> starts;
  for (uint16_t id : {4, 5, 6, 96, 99, 162, 163, 164, 178, 180}) starts.push_back({id, 0, 0});
  for (uint16_t id : {14, 15, 16, 165, 166, 171}) starts.push_back({id, -80, 0});
  for (const SequenceNeed& need : kPolvProfile.sequences) {
    if (need.id < 200 || need.id >= 400) continue;
    const bool air = (need.id >= 207 && need.id <= 209) || (need.id >= 230 && need.id <= 232) ||
                     need.id == kAirThrow || (need.id >= 280 && need.id <= 282) || need.id == kWallDive ||
                     (need.id >= 269 && need.id <= 271) || (need.id >= 285 && need.id <= 288);
    const bool airOpponent = need.id == kAirThrow || (need.id >= kRisingGrab1 && need.id <= kRisingGrab3);
    starts.push_back({need.id, air ? -60.0 : 0.0, airOpponent ? -60.0 : 0.0});
  }
  for (const Entry& s : starts) {
    SCOPED_TRACE(s.id);
    Start(s.id, s.y, s.oppY);
    int t = 0;
    bool back = false;
    for (; t < 6000 && !back; ++t) {
      Run(1);
      ExpectInside(t);
      back = Free(P1()) && P2().action < 100;
    }
    EXPECT_TRUE(back) << s.id << ": polv in " << P1().action << " at y " << P1().y << ", the opponent in "
                      << P2().action;
    EXPECT_EQ(P2().noKoTimer, 0) << "no knock-out held off after the move";
  }
}

// Every move that strikes reaches an opponent standing in front of it (or,
// for the grabs in the air, jumping in front of it) at a distance it is
// meant for: its boxes connect. The wall grab needs a wall and is left to
// the fights.
TEST_F(PolvPlaceholderTest, EveryStrikeConnects) {
  for (const SequenceNeed& need : kPolvProfile.sequences) {
    if (need.strike == StrikeKind::None || need.id >= 400 || need.id == kWallJumpGrab) continue;
    SCOPED_TRACE(need.id);
    const bool air = (need.id >= 207 && need.id <= 209) || (need.id >= 230 && need.id <= 232) ||
                     need.id == kAirThrow || (need.id >= 280 && need.id <= 282) || need.id == kWallDive ||
                     (need.id >= 269 && need.id <= 271) || (need.id >= 285 && need.id <= 287);
    const bool airOpponent = need.strike == StrikeKind::AirThrow;
    bool connected = false;
    for (const double gap : {40.0, 90.0}) {
      Start(need.id, air ? -60.0 : 0.0, airOpponent ? -60.0 : 0.0);
      P2().x = P1().x + gap;
      for (int t = 0; t < 300 && P1().action == need.id && P1().hitResult == 0; ++t) Run(1);
      if (P1().hitResult > 0 || P2().action >= 50) connected = true;
    }
    EXPECT_TRUE(connected);
  }
}

}  // namespace
