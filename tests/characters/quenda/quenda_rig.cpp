#include "characters/quenda/quenda_rig.h"

#include <algorithm>

#include "datakit/data_folder.h"

namespace quenda_test {

Sequences QuendaSequences() {
  Sequences s;
  for (int id = 0; id <= 199; ++id) s[id] = Frames(4);
  s[1] = s[2] = Frames(8);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(6);
  s[7] = s[8] = s[13] = Frames(2);
  s[47] = Frames(5);
  s[68] = s[69] = s[70] = s[81] = s[87] = s[96] = s[161] = Frames(3);
  s[82] = Frames(8);
  s[97] = s[98] = Frames(2);
  s[99] = {40, 1, 1};
  s[162] = Frames(17);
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
  for (int id : {495, 496, 497, 498, 499}) s[id] = Frames(2);
  return s;
}

Draws operator+(Draws a, const Draws& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void QuendaRig::SetUp() {
  datakit::DataFolderMake(dir.path(), "system\\quenda");
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    if (c.voiceRequest != kRequestNone) voices.push_back({driver.ticks + 1, c.voiceRequest});
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({driver.ticks + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
    for (int i = 0; i < kSubObjectCount; ++i) liveAfterTick_[i] = c.objectActive[i] ? c.objects[i].action : 0;
  };
  Fighters();
}

void QuendaRig::TearDown() { context->replayFile.Close(); }

void QuendaRig::Fighters(const Sequences& sequences) {
  if (sequences != written_) {
    CharacterData data = CharacterData::Small();
    data.name = CharacterQuenda::kDataName;
    while (data.pictures.size() < CharacterQuenda::kPictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
    data.patterns.clear();
    for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
    data.Write(dir.path());
    written_ = sequences;
  }
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    slots[side] =
        new CharacterQuenda(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

void QuendaRig::TablesOpen(CharacterQuenda& c) {
  for (int id = 0; id < kSequenceIdCount; ++id) {
    FrameList<FrameRecord>* list = c.frameTable->Find(id);
    list->rank = 1;
    list->cancelLevel = 0;
    for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
  }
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
  start = driver.ticks;
}

int QuendaRig::RunWhile(uint16_t id, int limit) {
  int ticks = 0;
  while (P1().action == id && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

int QuendaRig::RunTo(uint16_t frame, int limit) {
  int ticks = 0;
  while (!(P1().frame == frame && P1().frameTimer == 0) && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

std::vector<int> QuendaRig::Objects(uint16_t id) { return Objects(id, id); }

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
  for (int i : Objects(first, last))
    if (liveAfterTick_[i] != P1().objects[i].action && P1().objects[i].frame == 0 && P1().objects[i].frameTimer == 0)
      found.push_back(i);
  return found;
}

std::vector<EffectSlot> QuendaRig::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
  return found;
}

void QuendaRig::Script(const Draws& draws) {
  context->replayFile.Close();
  std::string bytes;
  for (const Draw& d : draws) {
    // The smallest word whose draw gives the value (a reversed range
    // counts down from lo).
    const uint32_t offset = static_cast<uint32_t>(d.range < 0 ? d.lo - d.value : d.value - d.lo);
    const uint32_t span = static_cast<uint32_t>(d.range < 0 ? -d.range : d.range);
    const uint32_t word = span == 0 ? 0 : (offset * 32768u + span - 1) / span;
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
  }
  dir.Write("replay/script.rep", bytes);
  // Training dummies read no input word from the stream: every word is a
  // draw.
  context->gameMode = GameMode::Training;
  context->dummyStance = 0;
  for (CharacterBase* c : slots) c->cpuControlled = 1;
  context->replayMode = ReplayMode::Play;
  context->replayFile.OpenRead("replay\\script.rep");
  ASSERT_EQ(context->replayFile.remaining, bytes.size());
}

void QuendaRig::ExpectAllDrawn() {
  EXPECT_EQ(context->replayFile.remaining, 0u) << "fewer draws than scripted";
  EXPECT_EQ(context->replayFile.endFlag, 0) << "more draws than scripted";
}

void QuendaRig::Unscript() {
  context->replayFile.Close();
  context->replayMode = ReplayMode::Off;
  context->gameMode = GameMode::Versus;
  for (CharacterBase* c : slots) c->cpuControlled = 0;
}

}  // namespace quenda_test
