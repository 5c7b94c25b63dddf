#include "characters/dov/dov_rig.h"


namespace dov_test {

Sequences DovSequences() {
  Sequences s;
  for (int id = 0; id <= 199; ++id) s[id] = Frames(4);
  s[1] = s[2] = Frames(8);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(6);
  s[7] = s[8] = s[13] = Frames(2);
  s[41] = s[42] = s[43] = s[44] = Frames(1);
  s[47] = Frames(5);
  s[97] = s[98] = Frames(2);
  s[99] = {40, 1, 1};
  s[162] = Frames(14);
  // The hops: frames 3 and 4 loop in the air, frame 5 lands; the back hop
  // lands on frame 7; the air hop on 7.
  s[163] = Frames(7);
  s[164] = Frames(9);
  s[180] = Frames(9);
  for (int id = 200; id <= 216; ++id) s[id] = Frames(12);
  s[220] = Frames(4);
  s[221] = Frames(6);
  s[232] = Frames(4);
  s[240] = Frames(4);
  s[241] = Frames(8);
  for (int id = 250; id <= 252; ++id) s[id] = Frames(10);
  s[253] = Frames(4);
  // The charged strikes leave 45 ticks to charge before frame 5, which
  // outlasts its 21st tick.
  for (int id : {254, 255, 256}) s[id] = {3, 3, 3, 3, 3, 10, 1, 1};
  for (int id = 257; id <= 269; ++id) s[id] = Frames(8);
  s[261] = s[262] = Frames(14);
  for (int id = 303; id <= 305; ++id) s[id] = Frames(20);
  // The finishes: 17 frames, the last two repeated; the level 1 finish's
  // blow lands on the 91st tick of frame 15.
  for (int id = 306; id <= 308; ++id) s[id] = Frames(17);
  s[306][15] = 31;
  s[309] = Frames(8);
  for (int id = 318; id <= 324; ++id) s[id] = Frames(8);
  s[325] = Frames(14);
  for (int id = 401; id <= 450; ++id) s[id] = Frames(4);
  s[402] = Frames(3);
  s[412] = Frames(12);
  s[414] = Frames(8);
  s[419] = s[420] = Frames(2);
  s[427] = Frames(10);
  for (int id = 428; id <= 431; ++id) s[id] = Frames(12);
  s[432] = Frames(8);
  s[435] = Frames(12);
  s[436] = Frames(10);
  s[437] = Frames(42);
  for (int id = 438; id <= 448; ++id) s[id] = Frames(12);
  for (int id : {440, 441, 444, 448}) s[id] = Frames(13);
  for (int id : {495, 496, 497, 498, 499}) s[id] = Frames(2);
  return s;
}

void DovRig::SetUp() {
  ClassRig::SetUp();
  Fighters();
}

void DovRig::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterDov& c = P1();
  c.mode = c.modeTimer = c.placedObjectOut = c.modeTimerRate = 0;
  ClassRig::Start(id, x, y, facing);
}

}  // namespace dov_test
