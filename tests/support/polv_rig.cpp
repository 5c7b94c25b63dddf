#include "support/polv_rig.h"

#include "datakit/data_folder.h"

SequenceDurations PolvSequences() {
  SequenceDurations s = BixSequences();
  auto frames = [&s](int id, int n) { s[id] = UnitFrames(n); };
  for (int id : {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}) frames(id, 8);
  // The hop of the forward dash comes down in its frame 6.
  frames(163, 9);
  s[163][6] = 30;
  frames(220, 4);
  frames(221, 6);
  for (int id : {230, 231, 232}) frames(id, 6);
  frames(233, 4);
  frames(248, 4);
  frames(249, 17);
  for (int id : {250, 251, 252}) frames(id, 11);
  // The throws out of the run hold their last frame until polv lands.
  s[253] = s[254] = {1, 1, 1, 1, 1, 60};
  for (int id : {256, 257, 258}) frames(id, 6);
  frames(259, 16);
  frames(260, 16);
  frames(261, 13);
  frames(262, 17);
  frames(263, 10);
  frames(264, 4);
  frames(265, 4);
  // The leaping strikes come down in frame 7, the forward hop in frame 4.
  for (int id : {266, 267}) {
    s[id] = UnitFrames(10);
    s[id][7] = 30;
  }
  s[210][4] = 30;
  // The slide outlasts its speed.
  s[206][4] = 20;
  frames(268, 15);
  for (int id : {269, 270}) frames(id, 6);
  frames(271, 17);
  for (int id : {272, 273, 274, 289}) frames(id, 22);
  frames(275, 20);
  for (int id : {280, 281, 282}) frames(id, 15);
  frames(283, 4);
  frames(284, 6);
  for (int id : {285, 286, 287}) frames(id, 6);
  frames(288, 10);
  frames(290, 17);
  // The far secret's leap comes down in frame 6.
  s[303] = UnitFrames(9);
  s[303][6] = 60;
  frames(304, 6);
  frames(305, 11);
  frames(306, 5);
  // The stomps wait in their landing frames until polv comes down.
  s[307] = UnitFrames(32);
  s[307][9] = s[307][15] = s[307][20] = 60;
  for (int id : {308, 309, 310}) frames(id, 14);
  frames(311, 20);
  frames(312, 32);
  frames(313, 32);
  for (int id : {314, 315, 316}) frames(id, 18);
  for (int id : {317, 319, 321}) frames(id, 20);
  frames(318, 33);
  frames(320, 40);
  frames(322, 69);
  // The figures: a long stomp frame that waits for the landing.
  // Each hop lands in the stomp frame, the jump off in frame 9.
  s[401] = s[402] = {6, 6, 6, 300, 2, 2, 2, 2, 2, 100, 2, 2};
  // The walker waits in its first frame until the hopper is gone.
  s[403] = {400, 1, 1, 1};
  s[404] = UnitFrames(4);
  s[405] = UnitFrames(3);
  return s;
}

CharacterData PolvData(const SequenceDurations& sequences) {
  CharacterData data = CharacterData::Small();
  data.name = CharacterPolv::kDataName;
  while (data.pictures.size() < CharacterPolv::kPictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
  data.patterns.clear();
  for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
  return data;
}

void PolvRig::SetUp() {
  datakit::DataFolderMake(dir.path(), "system\\polv");
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({driver.ticks + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
  };
}

void PolvRig::Fighters(const SequenceDurations& sequences) {
  if (sequences != written_) {
    PolvData(sequences).Write(dir.path());
    written_ = sequences;
  }
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    slots[side] =
        new CharacterPolv(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

void PolvRig::TablesOpen() {
  for (CharacterBase* c : slots) {
    for (int id = 0; id < kSequenceIdCount; ++id) {
      FrameList<FrameRecord>* list = c->frameTable->Find(id);
      list->rank = 1;
      list->cancelLevel = 0;
      for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
    }
  }
}

int PolvRig::RunWhile(uint16_t id, int limit, uint8_t player1) {
  int ticks = 0;
  while (P1().action == id && ticks < limit) {
    driver.Tick(TickInput{player1, 0});
    ++ticks;
  }
  return ticks;
}

bool PolvRig::RunToFrame(uint16_t frame, int limit, uint8_t player1) {
  for (int i = 0; i < limit; ++i) {
    if (P1().frame == frame) return true;
    driver.Tick(TickInput{player1, 0});
  }
  return P1().frame == frame;
}

std::vector<EffectSlot> PolvRig::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
  return found;
}

std::vector<int> PolvRig::Objects(uint16_t id) {
  std::vector<int> found;
  P1().ForEachLiveObject([&](int i) {
    if (P1().objects[i].action == id) found.push_back(i);
  });
  return found;
}
