#include "characters/brustelk/brustelk_rig.h"

#include <algorithm>

#include "datakit/data_folder.h"

namespace brustelk_test {

namespace {

CharacterData BrustelkData(const Sequences& sequences) {
  CharacterData data = CharacterData::Small();
  data.name = CharacterBrustelk::kDataName;
  while (data.pictures.size() < CharacterBrustelk::kPictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
  data.patterns.clear();
  for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
  return data;
}

bool Has(const std::vector<BrustelkRig::Request>& requests, BrustelkRig::Request r) {
  return std::find(requests.begin(), requests.end(), r) != requests.end();
}

}  // namespace

Sequences DefaultSequences() {
  Sequences s;
  for (int id = 0; id <= 199; ++id) s[id] = Frames(4);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(6);
  s[7] = s[8] = s[13] = Frames(2);
  s[99] = {40, 1, 1};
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
  for (int id : {495, 496, 497, 498, 499}) s[id] = Frames(2);
  return s;
}

void BrustelkRig::SetUp() {
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  driver.afterActionRun = [this] { Collect(); };
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    if (c.voiceRequest != kRequestNone) voices.push_back({Now() + 1, c.voiceRequest});
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({Now() + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
    Mark();
  };
  Fighters();
}

void BrustelkRig::Fighters(const Sequences& sequences) {
  if (sequences != written_) {
    BrustelkData(sequences).Write(dir.path());
    written_ = sequences;
  }
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    slots[side] =
        new CharacterBrustelk(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
  Place();
}

void BrustelkRig::Place(double x, double y, double p2x) {
  for (int side = 0; side < 2; ++side) {
    CharacterBrustelk& c = side == 0 ? P1() : P2();
    c.x = side == 0 ? x : p2x;
    c.y = side == 0 ? y : 0;
    c.vx = c.vy = c.ax = c.ay = 0;
    c.facing = static_cast<int8_t>((side == 0) == (x < p2x) ? 1 : -1);
    c.freezeOpponent = 0;
    c.hitStop = 0;
    c.hitsLeft = 0;
    c.groundDashes = c.airDashes = c.airActions = 0;
    c.hitResult = 0;
    c.ObjectRingClear();
    c.objectNext = c.objectOldest = 0;
    c.orbState = c.minesPersist = c.barrageTime = c.orbCommand = c.trailStep = c.cometOut = 0;
    std::fill(std::begin(c.objectMarked), std::end(c.objectMarked), uint8_t{0});
    Enter(c, kActionStand);
  }
  context->EffectSlotsClear();
  spawns.clear();
  voices.clear();
  soundEffects.clear();
  start_ = driver.ticks;
  Mark();
}

void BrustelkRig::Start(uint16_t id) {
  Enter(P1(), id);
  spawns.clear();
  voices.clear();
  soundEffects.clear();
  start_ = driver.ticks;
  Mark();
}

int BrustelkRig::RunWhile(uint16_t id, int limit) {
  int ticks = 0;
  while (P1().action == id && ticks < limit) {
    driver.Tick(TickInput{});
    ++ticks;
  }
  return ticks;
}

bool BrustelkRig::Voiced(int tick, int id) const { return Has(voices, {tick, id}); }
bool BrustelkRig::Sounded(int tick, int id) const { return Has(soundEffects, {tick, id}); }

std::vector<EffectSlot> BrustelkRig::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
  return found;
}

std::vector<int> BrustelkRig::Objects(uint16_t id) {
  std::vector<int> found;
  P1().ForEachLiveObject([&](int i) {
    if (P1().objects[i].action == id) found.push_back(i);
  });
  return found;
}

std::vector<Spawn> BrustelkRig::SpawnsOf(uint16_t id) const {
  std::vector<Spawn> found;
  for (const Spawn& s : spawns)
    if (s.id == id) found.push_back(s);
  return found;
}

int BrustelkRig::Put(uint16_t id, double x, double y, int8_t facing, int32_t protect) {
  ObjectDesc desc{};
  CharacterBase::ObjectDescInit(desc);
  desc.action = id;
  desc.x = x;
  desc.y = y;
  desc.facing = facing;
  desc.protect = protect;
  const int slot = P1().objectNext;
  P1().ObjectSpawn(desc);
  Mark();
  return slot;
}

// The ring as it stood before the tick's moves ran: a spawn fills objectNext
// and moves on past the protected live slots.
void BrustelkRig::Mark() {
  markNext_ = P1().objectNext;
  std::copy(std::begin(P1().objectProtect), std::end(P1().objectProtect), std::begin(markProtect_));
}

void BrustelkRig::Collect() {
  const CharacterBrustelk& b = P1();
  bool first = true;
  for (int i = markNext_; i != b.objectNext; i = (i + 1) % kSubObjectCount) {
    if (first || markProtect_[i] == 0) {
      const SubObject& o = b.objects[i];
      spawns.push_back({Now() + 1, o.action, o.x, o.y, o.facing, o.blendMode, o.layer, b.objectProtect[i],
                        o.movesInFreeze, o.screenFixed});
    }
    first = false;
  }
}

}  // namespace brustelk_test
