#include "characters/quenda/quenda_rig.h"

#include <algorithm>
#include <iterator>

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

Draw RandomIn(int lo, int hi, int value) {
  // The draw's word depends only on the offset from lo and the span.
  if (hi < lo) return Draw{lo - value, lo - hi};
  return Draw{value - lo, hi - lo};
}

void QuendaRig::SetUp() {
  ClassRig::SetUp();
  const std::function<void()> noted = driver.afterTick;
  driver.afterTick = [this, noted] {
    if (noted) noted();
    const CharacterBase& c = *slots[0];
    for (int i = 0; i < kSubObjectCount; ++i) liveAfterTick_[i] = c.objectActive[i] ? c.objects[i].action : 0;
  };
  if (withData) {
    Fighters(sequences);
  } else {
    FightersUnloaded();
  }
}

void QuendaRig::TearDown() {
  context->replayFile.Close();
  ClassRig::TearDown();
}

void QuendaRig::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterQuenda& c = P1();
  c.x = x;
  c.y = y;
  c.vx = c.vy = c.ax = c.ay = 0;
  c.facing = facing;
  c.power = 0;
  c.heat = 800;
  c.maxMode = 0;
  c.hitsLeft = 0;
  c.groundDashes = 0;
  c.projectileOut = 0;
  c.summonTime = 0;
  c.ObjectRingClear();
  std::fill(std::begin(liveAfterTick_), std::end(liveAfterTick_), uint16_t{0});
  P2().x = facing == 1 ? 600 : 40;
  P2().y = 0;
  Enter(c, id);
  context->EffectSlotsClear();
  context->shakeAmplitude = 0;
  context->shakeHold = -1;
  voices.clear();
  soundEffects.clear();
  CountFromHere();
}

int QuendaRig::RunTo(uint16_t frame, int limit) {
  int ticks = 0;
  while (!(P1().frame == frame && P1().frameTimer == 0) && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

std::vector<int> QuendaRig::Objects(uint16_t first, uint16_t last) {
  std::vector<int> found;
  P1().ForEachLiveObject([&](int i) {
    if (P1().objects[i].action >= first && P1().objects[i].action <= last) found.push_back(i);
  });
  return found;
}

SubObject& QuendaRig::OneObject(uint16_t id) {
  const std::vector<int> found = Objects(id);
  EXPECT_EQ(found.size(), 1u) << "sub-object " << id;
  static SubObject none;
  return found.empty() ? none : P1().objects[found[0]];
}

std::vector<int> QuendaRig::Fresh(uint16_t first, uint16_t last) {
  std::vector<int> found;
  for (int i : Objects(first, last)) {
    const SubObject& o = P1().objects[i];
    if (liveAfterTick_[i] != o.action && o.frame == 0 && o.frameTimer == 0) found.push_back(i);
  }
  return found;
}

void QuendaRig::Script(const Draws& draws) {
  RandomScript(draws);
  context->gameMode = GameMode::Training;
  context->dummyStance = 0;
  for (CharacterBase* c : slots) c->cpuControlled = 1;
}

void QuendaRig::Unscript() {
  context->replayFile.Close();
  context->replayMode = ReplayMode::Off;
  context->gameMode = GameMode::Versus;
  for (CharacterBase* c : slots) c->cpuControlled = 0;
}

}  // namespace quenda_test
