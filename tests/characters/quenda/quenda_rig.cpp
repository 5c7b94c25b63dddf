#include "characters/quenda/quenda_rig.h"


namespace quenda_test {

Sequences QuendaSequences() {
  Sequences s = SharedSequences();
  // Quenda's own plans of the shared states: the power burst's fall from
  // frame 15, the hop back-step's landing on 5, the run's stop, the hop
  // back's landing on 10.
  s[162] = Frames(17);
  s[164] = Frames(7);
  s[178] = Frames(4);
  s[180] = Frames(11);
  s[43] = s[44] = Frames(1);
  for (int id = 200; id <= 209; ++id) s[id] = Frames(10);
  s[220] = Frames(4);
  s[221] = Frames(18);
  for (int id = 230; id <= 235; ++id) s[id] = Frames(14);
  s[248] = Frames(4);
  s[249] = Frames(8);
  for (int id = 250; id <= 270; ++id) s[id] = Frames(10);
  for (int id = 303; id <= 305; ++id) s[id] = Frames(12);
  for (int id = 306; id <= 308; ++id) s[id] = Frames(10);
  s[309] = Frames(8);
  for (int id = 312; id <= 317; ++id) s[id] = Frames(10);
  // The secret super outlasts its grab's two passes.
  s[318] = Frames(14);
  s[318][13] = 20;
  // The flight: a frame 0 that outlasts the carry's hand-over at tick 570,
  // a rise longer than 360 ticks and a top longer than the climb.
  s[319] = {200, 2, 130, 50, 2, 2};
  for (int id = 400; id <= 449; ++id) s[id] = Frames(4);
  // The divers' first frame outlasts their dive, their second their fade.
  s[402] = s[404] = {20, 40, 1};
  s[412] = s[413] = s[414] = s[415] = s[416] = Frames(2);
  s[417] = Frames(26);
  s[418] = {60, 2, 2};
  for (int id = 420; id <= 422; ++id) s[id] = Frames(16);
  s[423] = Frames(32);
  s[429] = Frames(30);
  s[430] = s[431] = Frames(10);
  s[433] = s[434] = Frames(9);
  s[435] = Frames(2);
  s[440] = s[441] = s[444] = s[445] = Frames(3);
  s[442] = Frames(14);
  s[443] = Frames(2);
  return s;
}

void QuendaRig::SetUp() {
  ClassRig::SetUp();
  if (withData) {
    Fighters(sequences);
  } else {
    FightersUnloaded();
  }
}

void QuendaRig::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterQuenda& c = P1();
  c.projectileOut = 0;
  c.summonTime = 0;
  ClassRig::Start(id, x, y, facing);
  c.heat = 800;
}

}  // namespace quenda_test
