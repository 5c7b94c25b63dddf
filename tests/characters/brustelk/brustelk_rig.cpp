/*
 * Builds brustelk's test data and the starting position that tests begin from. DefaultSequences
 * takes the shared sequences and adds or overwrites brustelk's move and sub-object ids with frame
 * lists of fixed sizes. SetUp loads both fighters on that data and starts noting spawns. Fighters
 * reloads them with the given data and always ends by placing them, so a test that swaps data gets
 * the same start. Place and Start both end by restarting the request and spawn counts, so whatever
 * a test counts begins after them.
 */
#include "characters/brustelk/brustelk_rig.h"

#include <algorithm>

namespace brustelk_test {

Sequences DefaultSequences() {
  // Later assignments replace any shared entry with the same id, so the ids below win over
  // SharedSequences.
  Sequences s = SharedSequences();
  // The moves: every frame their bodies name, and a few more.
  for (int id = 200; id <= 209; ++id) s[id] = Frames(6);
  s[215] = s[235] = Frames(8);
  s[216] = Frames(7);
  s[220] = Frames(4);
  s[221] = Frames(18);
  for (int id = 230; id <= 233; ++id) s[id] = Frames(5);
  s[234] = Frames(10);
  s[248] = Frames(4);
  s[249] = Frames(12);
  // The rising attacks look for the ground on one frame only: it lasts
  // out the jump.
  s[250] = Frames(9);
  s[250][6] = 40;
  s[251] = Frames(13);
  s[251][10] = 40;
  s[252] = Frames(24);
  for (int id : {255, 256, 257, 267, 268, 269}) s[id] = Frames(8);
  for (int id : {260, 261, 262, 275, 276, 277, 273, 274}) s[id] = Frames(4);
  s[263] = Frames(3);
  for (int id : {270, 271, 272}) s[id] = Frames(9);
  for (int id : {300, 301, 302}) s[id] = Frames(22);
  s[303] = Frames(17);
  s[304] = Frames(23);
  s[305] = Frames(28);
  for (int id : {306, 307, 308}) s[id] = Frames(16);
  s[310] = Frames(4);
  s[312] = Frames(12);
  for (int id : {313, 314, 315}) s[id] = Frames(8);
  // The sub-objects.
  for (int id : {400, 402, 403, 406, 407, 408, 409, 415, 449}) s[id] = Frames(2);
  s[401] = Frames(4);
  s[404] = Frames(3);
  s[405] = Frames(16);
  s[410] = Frames(8);
  for (int id : {411, 412, 413}) s[id] = Frames(4);
  s[414] = s[416] = Frames(7);
  s[417] = Frames(2);
  // A barrage piece's whole flight is one long frame.
  for (int id = 418; id <= 446; ++id) s[id] = {200};
  s[447] = Frames(42);
  s[448] = Frames(3);
  for (int id : {450, 451, 452}) s[id] = Frames(12);
  s[453] = Frames(3);
  return s;
}

void BrustelkRig::SetUp() {
  ClassRig::SetUp();
  Fighters();
  SpawnsRecord();
}

void BrustelkRig::Fighters(const Sequences& sequences) {
  ClassRigBase::Fighters(sequences);
  Place();
}

void BrustelkRig::Place(double x, double y, double p2x) {
  for (int side = 0; side < 2; ++side) {
    CharacterBrustelk& c = Fighter(side);
    c.x = side == 0 ? x : p2x;
    c.y = side == 0 ? y : 0;
    c.vx = c.vy = c.ax = c.ay = 0;
    // Each fighter faces the other. With the defaults 240 and 400, player 1 gets 1 and player 2
    // gets -1; if x is not below p2x, both flip.
    c.facing = static_cast<int8_t>((side == 0) == (x < p2x) ? 1 : -1);
    c.freezeOpponent = 0;
    c.hitStop = 0;
    c.hitsLeft = 0;
    c.hitResult = 0;
    c.groundDashes = c.airDashes = c.airActions = 0;
    // The ring, the marks and the orb, mine, barrage and comet values are zeroed, so no object
    // state carries over from earlier ticks.
    c.ObjectRingClear();
    c.objectNext = c.objectOldest = 0;
    c.orbState = c.minesPersist = c.barrageTime = c.orbCommand = c.trailStep = c.cometOut = 0;
    std::fill(std::begin(c.objectMarked), std::end(c.objectMarked), uint8_t{0});
    Enter(c, kActionStand);
  }
  // The effect slots are reached through the shared context, so they are cleared once, after both
  // sides are placed.
  context->EffectSlotsClear();
  RequestsFromHere();
  SpawnsFromHere();
}

void BrustelkRig::Start(uint16_t id) {
  Enter(P1(), id);
  RequestsFromHere();
  SpawnsFromHere();
}

}  // namespace brustelk_test
