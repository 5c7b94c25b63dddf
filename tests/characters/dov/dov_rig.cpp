#include "characters/dov/dov_rig.h"

#include <algorithm>

#include "characters/dov/dov_profile.h"
#include "datakit/data_folder.h"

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
  datakit::DataFolderMake(dir.path(), "system\\dov");
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    if (c.voiceRequest != kRequestNone) voices.push_back({driver.ticks + 1, c.voiceRequest});
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({driver.ticks + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
  };
  Fighters();
}

void DovRig::TearDown() { context->replayFile.Close(); }

void DovRig::Fighters(const Sequences& sequences) {
  if (sequences != written_) {
    CharacterData data = CharacterData::Small();
    data.name = CharacterDov::kDataName;
    while (data.pictures.size() < kDovProfile.pictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
    data.patterns.clear();
    for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
    data.Write(dir.path());
    written_ = sequences;
  }
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    slots[side] =
        new CharacterDov(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

void DovRig::TablesOpen(CharacterDov& c) {
  for (int id = 0; id < kSequenceIdCount; ++id) {
    FrameList<FrameRecord>* list = c.frameTable->Find(id);
    list->rank = 1;
    list->cancelLevel = 0;
    for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
  }
}

void DovRig::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterDov& c = P1();
  c.x = x;
  c.y = y;
  c.vx = c.vy = c.ax = c.ay = 0;
  c.facing = facing;
  c.power = 0;
  c.heat = 0;
  c.maxMode = 0;
  c.hitsLeft = 0;
  c.hitResult = 0;
  c.groundDashes = 0;
  c.mode = c.modeTimer = c.placedObjectOut = c.modeTimerRate = 0;
  c.ObjectRingClear();
  P2().x = facing == 1 ? 600 : 40;
  P2().y = 0;
  P2().facing = static_cast<int8_t>(-facing);
  Enter(c, id);
  context->EffectSlotsClear();
  voices.clear();
  soundEffects.clear();
  start = driver.ticks;
}

int DovRig::RunWhile(uint16_t id, int limit) {
  int ticks = 0;
  while (P1().action == id && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

int DovRig::RunTo(uint16_t frame, int limit) {
  int ticks = 0;
  while (!(P1().frame == frame && P1().frameTimer == 0) && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

std::vector<int> DovRig::Objects(uint16_t first, uint16_t last) {
  std::vector<int> found;
  P1().ForEachLiveObject([&](int i) {
    if (P1().objects[i].action >= first && P1().objects[i].action <= last) found.push_back(i);
  });
  return found;
}

std::vector<EffectSlot> DovRig::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
  return found;
}

void DovRig::Script(const Draws& draws) {
  context->replayFile.Close();
  std::string bytes;
  for (const Draw& d : draws) {
    // The smallest word whose draw gives the value.
    const uint32_t span = static_cast<uint32_t>(d.range);
    const uint32_t word = span == 0 ? 0 : (static_cast<uint32_t>(d.value) * 32768u + span - 1) / span;
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
  }
  dir.Write("replay/script.rep", bytes);
  context->gameMode = GameMode::Training;
  context->dummyStance = 0;
  for (CharacterBase* c : slots) c->cpuControlled = 1;
  context->replayMode = ReplayMode::Play;
  context->replayFile.OpenRead("replay\\script.rep");
  ASSERT_EQ(context->replayFile.remaining, bytes.size());
}

void DovRig::ExpectAllDrawn() {
  EXPECT_EQ(context->replayFile.remaining, 0u) << "fewer draws than scripted";
  EXPECT_EQ(context->replayFile.endFlag, 0) << "more draws than scripted";
}

void DovRig::Unscript() {
  context->replayFile.Close();
  context->replayMode = ReplayMode::Off;
  context->gameMode = GameMode::Versus;
  for (CharacterBase* c : slots) c->cpuControlled = 0;
}

}  // namespace dov_test
