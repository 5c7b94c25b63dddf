/*
 * Rig for testing one built class. It writes a data folder with generated pattern files or the
 * class's placeholder copies, makes both characters through the class's maker, and advances them
 * with the driver. Player 1's voices, sound effects and sub-object spawns are logged per tick and
 * counted from the tick Start marks. Random draws are scripted by writing words to a replay file
 * that the game then plays back. SetUp must run before any fighters are made, and Start before the
 * counted checks. The remaining helpers place both characters, open or edit player 1's frame
 * tables, and check effects, sub-objects, the super flash and meter drawing on the back buffer.
 */
#include "support/class_rig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <tuple>

#include "battle/hit_resolution.h"
#include "character/character_common.h"
#include "datakit/data_folder.h"
#include "host/headless.h"
#include "host/host.h"
#include "support/placeholder_set.h"
#include "support/temp_dir.h"

// Every id from 0 to 199 starts as four one-tick frames. The later lines then replace the lengths
// of particular ids, and the last assignment to an id wins.
SequenceDurations SharedSequences() {
  SequenceDurations s;
  const std::vector<int32_t> four = {1, 1, 1, 1};
  for (int id = 0; id <= 49; ++id) s[id] = four;
  for (int id = 50; id <= 199; ++id) s[id] = four;
  // These ids get two one-tick frames.
  for (int id : {401, 402, 495, 496, 497, 498, 499}) s[id] = {1, 1};
  // Walks long enough for both footsteps; jumps with take-off frames.
  s[1] = s[2] = std::vector<int32_t>(8, 1);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = std::vector<int32_t>(6, 1);
  s[7] = s[8] = s[13] = {1, 1};
  s[47] = std::vector<int32_t>(5, 1);
  s[68] = s[69] = s[70] = {1, 1, 1};
  s[81] = {1, 1, 1};
  s[82] = std::vector<int32_t>(8, 1);
  s[87] = {1, 1, 1};
  s[96] = {1, 1, 1};
  s[97] = s[98] = {1, 1};
  // Lying: a long first frame, so the early get-up can show.
  s[99] = {40, 1, 1};
  s[161] = {1, 1, 1};
  s[162] = std::vector<int32_t>(14, 1);
  s[180] = std::vector<int32_t>(9, 1);
  return s;
}

CharacterData ClassData(const ClassProfile& profile, const SequenceDurations& sequences,
                        const SequenceDurations& second) {
  // Built on the small data set, with the name the class loads under.
  CharacterData data = CharacterData::Small();
  data.name = profile.dataName;
  // Every picture of the class, so that loading finds all it looks for.
  while (data.pictures.size() < profile.pictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
  // Only the given sequences remain as patterns.
  data.patterns.clear();
  for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
  if (profile.secondPatternFile != nullptr) {
    data.secondPatternFile = profile.secondPatternFile;
    // The second form's patterns are written only when the profile names a second file, and they
    // reuse the first form's set when no second set is given.
    for (const auto& [id, durations] : second.empty() ? sequences : second)
      data.secondPatterns.push_back(datakit::PatternSequence(id, durations));
  }
  return data;
}

void PlaceholderWrite(const ClassProfile& profile, const std::string& folder) { PlaceholderClassCopy(profile, folder); }

// A reversed range is mirrored: RandomIn(10, 4, 6) gives offset 4 in a span of 6, the same as
// RandomIn(4, 10, 8).
Draw RandomIn(int lo, int hi, int value) {
  // The draw's word depends only on the offset from lo and the span.
  if (hi < lo) return Draw{lo - value, lo - hi};
  return Draw{value - lo, hi - lo};
}

Draws operator+(Draws a, const Draws& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each word is the ceiling of value × 32768 / range. For example, value 2 in range 6 gives (65536
// + 5) / 6 = 10923.
std::vector<uint16_t> DrawWords(const Draws& draws) {
  std::vector<uint16_t> words;
  for (const Draw& d : draws) {
    // A draw of a single value (Random(0, 0) or (0, 1)) takes any word.
    const uint32_t word = d.range <= 1 ? 0
                                       : (static_cast<uint32_t>(d.value) * 32768u + static_cast<uint32_t>(d.range) - 1) /
                                             static_cast<uint32_t>(d.range);
    words.push_back(static_cast<uint16_t>(word));
  }
  return words;
}

// The profile is held by reference, so it must outlive the rig.
ClassRigBase::ClassRigBase(const ClassProfile& profile_, ClassMaker make) : profile(profile_), make_(make) {}

ClassRigBase::~ClassRigBase() { context->replayFile.Close(); }

// The class's system folder and the replay folder are made before any data is written there.
// Message boxes are cleared so that TearDown only sees those raised in this test.
void ClassRigBase::SetUp() {
  datakit::DataFolderMake(dir.path(), std::string("system\\") + profile.dataName);
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  host::headless::MessageBoxesClear();
  // After each tick, player 1's requests are logged and both sides' requests are reset, so each
  // request is logged once. The live sub-object actions are noted so that FreshObjects can tell a
  // new spawn from an old one.
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    // The stamp driver.ticks + 1 is the same count Collect uses for spawns, so Sounded and Voiced
    // compare both against start + tick.
    if (c.voiceRequest != kRequestNone) voices.push_back({driver.ticks + 1, c.voiceRequest});
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({driver.ticks + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
    if (recording_) Mark();
    // An inactive slot is noted as action 0.
    for (int i = 0; i < kSubObjectCount; ++i) liveAfterTick_[i] = c.objectActive[i] ? c.objects[i].action : 0;
  };
}

void ClassRigBase::TearDown() {
  context->replayFile.Close();
  context->replayMode = ReplayMode::Off;
  // Every message box the headless host recorded fails the test, with its caption and text.
  for (const auto& box : host::headless::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
}

// The maker gets the address of the other side's slot, not its current character, so a later Make
// of the other side is seen through it.
void ClassRigBase::Make(int side) {
  Clear(side);
  slots[side] = make_(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
}

namespace {

// ClassData's files, written once a process for each class and set of
// sequences and copied for each fixture: the checks of a class ask for the
// same few sets again and again, and building the files costs far more than
// copying them. Kept by what ClassData reads of the profile.
void ClassDataWrite(const ClassProfile& profile, const SequenceDurations& sequences, const SequenceDurations& second,
                    const std::string& folder) {
  using Key = std::tuple<std::string, int, std::string, SequenceDurations, SequenceDurations>;
  // The map is static, so it lasts for the whole process. try_emplace makes a new folder only for
  // a key not seen before, and only then are the files built. Later calls with the same key only
  // copy.
  static std::map<Key, TempDir> written;
  const auto [kept, fresh] = written.try_emplace(
      Key{profile.dataName, profile.pictureMax, profile.secondPatternFile ? profile.secondPatternFile : "", sequences,
          second});
  if (fresh) ClassData(profile, sequences, second).Write(kept->second.path());
  // Files are copied over existing ones of the same name.
  std::filesystem::copy(kept->second.path(), folder,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void ClassRigBase::Fighters(const SequenceDurations& sequences, const SequenceDurations& second) {
  // Files are rewritten only when a sequence set has changed or the folder holds placeholder
  // files. Otherwise the files already in the folder are reused.
  if (sequences != written_ || second != writtenSecond_ || placeholder_) {
    ClassDataWrite(profile, sequences, second, dir.path());
    written_ = sequences;
    writtenSecond_ = second;
    placeholder_ = false;
  }
  // Both characters are made before either loads, so each one loads with a freshly made opponent
  // in the other slot.
  for (int side = 0; side < 2; ++side) Make(side);
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

// The shared set, with every needed sequence grown to its needed length and all its frames set to
// one tick. That replaces longer shared lengths, such as the 40 of sequence 99. Each held frame
// then lasts hold.ticks / 3 + 1, so a hold of 7 gives 3. A hold's frame must lie inside its
// sequence, as the index is unchecked.
SequenceDurations ClassRigBase::ProfileSequences() const {
  SequenceDurations s = SharedSequences();
  for (const SequenceNeed& need : profile.sequences) {
    std::vector<int32_t>& frames = s[need.id];
    if (frames.size() < need.frames) frames.resize(need.frames, 1);
    for (int32_t& f : frames) f = 1;
  }
  for (const FrameHold& hold : profile.holds) s[hold.id][hold.frame] = hold.ticks / 3 + 1;
  return s;
}

void ClassRigBase::PlaceholderFighters() {
  // The placeholder files are copied only once, until Fighters writes generated data over them.
  if (!placeholder_) PlaceholderWrite(profile, dir.path());
  placeholder_ = true;
  for (int side = 0; side < 2; ++side) Make(side);
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

void ClassRigBase::FightersUnloaded() {
  for (int side = 0; side < 2; ++side) Make(side);
}

// Player 1 is put into action id with motion, meters, hits and its object ring cleared. The
// opponent is placed far ahead at 600 or 40, facing back.
void ClassRigBase::Start(uint16_t id, double x, double y, int8_t facing) {
  CharacterBase& c = *slots[0];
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
  c.ObjectRingClear();
  std::fill(std::begin(liveAfterTick_), std::end(liveAfterTick_), uint16_t{0});
  CharacterBase& o = *slots[1];
  o.x = facing == 1 ? 600 : 40;
  o.y = 0;
  o.facing = static_cast<int8_t>(-facing);
  // Effects, shake and the logs are cleared after Enter, so nothing the entry made counts toward
  // the move's checks. CountFromHere then sets the tick the counted checks start from.
  Enter(c, id);
  context->EffectSlotsClear();
  context->shakeAmplitude = 0;
  context->shakeHold = -1;
  voices.clear();
  soundEffects.clear();
  CountFromHere();
}

// Motion is set after Start, because Start zeroes it. The opponent goes 20 farther off than Start
// puts it.
void ClassRigBase::StartMoving(uint16_t id, double x, double y, int8_t facing, double vx, double vy, double ay) {
  Start(id, x, y, facing);
  CharacterBase& c = *slots[0];
  c.vx = vx;
  c.vy = vy;
  c.ay = ay;
  c.stickX = c.stickY = 0;
  c.voiceRequest = c.soundEffectRequest = kRequestNone;
  slots[1]->x = facing == 1 ? 620 : 20;
}

// Only player 1's action and movement run, without the driver, so afterTick, the opponent and hit
// resolution are all skipped.
void ClassRigBase::Steps(int n) {
  for (int i = 0; i < n; ++i) {
    slots[0]->ActionRun();
    slots[0]->Move();
  }
}

// Puts distinct non-zero marks in the shared fields, so ExpectSharedFieldsClean can show that
// something reset them.
void ClassRigBase::SharedFieldsDirty(CharacterCommon& c) {
  c.actionVarA = 1;
  c.actionVarB = 2;
  c.actionVarC = 3;
  c.debrisActive = 1;
  for (int i = 0; i < kSubObjectCount; ++i) {
    c.objectVarA[i] = i + 1;
    c.objectVarB[i] = -i - 1;
    c.objectVarC[i] = 7;
  }
  for (int i = 0; i < kGrabPointCount; ++i) c.grabPointX[i] = c.grabPointY[i] = 99;
}

// The object fields stop at the first bad slot. Grab points must return to the profile's values,
// not to zero.
void ClassRigBase::ExpectSharedFieldsClean(const CharacterCommon& c) const {
  EXPECT_EQ(c.actionVarA, 0);
  EXPECT_EQ(c.actionVarB, 0);
  EXPECT_EQ(c.actionVarC, 0);
  EXPECT_EQ(c.debrisActive, 0);
  for (int i = 0; i < kSubObjectCount; ++i) {
    ASSERT_EQ(c.objectVarA[i], 0) << i;
    ASSERT_EQ(c.objectVarB[i], 0) << i;
    ASSERT_EQ(c.objectVarC[i], 0) << i;
  }
  for (int i = 0; i < kGrabPointCount; ++i) {
    EXPECT_EQ(c.grabPointX[i], profile.grabPoints[i].x) << i;
    EXPECT_EQ(c.grabPointY[i], profile.grabPoints[i].y) << i;
  }
}

// The loop ticks until player 1 is at the very start of frame, with its timer at 0, or until limit
// ticks have passed. It returns the ticks used, and 0 if player 1 is already there. Player 2 gets
// no input.
int ClassRigBase::RunTo(uint16_t frame, int limit, uint8_t player1) {
  int ticks = 0;
  while (!(slots[0]->frame == frame && slots[0]->frameTimer == 0) && ticks < limit) {
    driver.Tick(TickInput{player1, 0});
    ++ticks;
  }
  return ticks;
}

bool ClassRigBase::RunToFrame(uint16_t frame, int limit, uint8_t player1) {
  RunTo(frame, limit, player1);
  return slots[0]->frame == frame && slots[0]->frameTimer == 0;
}

// The loop ticks while player 1 stays in action id, at most limit times, and returns how many
// ticks ran.
int ClassRigBase::RunWhile(uint16_t id, int limit, uint8_t player1) {
  int ticks = 0;
  while (slots[0]->action == id && ticks < limit) {
    driver.Tick(TickInput{player1, 0});
    ++ticks;
  }
  return ticks;
}

// Each script is parsed into one hold per frame, and the shorter script goes on with no keys.
// Facing is read each tick, so a hold keeps its meaning after a character turns.
void ClassRigBase::Play(const std::string& player1, const std::string& player2) {
  const std::vector<Hold> one = ScriptParse(player1);
  const std::vector<Hold> two = ScriptParse(player2);
  for (size_t t = 0; t < std::max(one.size(), two.size()); ++t) {
    TickInput in;
    if (t < one.size()) in.player1 = HoldInputByte(one[t], slots[0]->facing);
    if (t < two.size()) in.player2 = HoldInputByte(two[t], slots[1]->facing);
    driver.Tick(in);
  }
}

bool ClassRigBase::Sounded(int tick, int id) const {
  return std::find(soundEffects.begin(), soundEffects.end(), Request{start + tick, id}) != soundEffects.end();
}

// Shifts the stamps so that tick 0 is the tick Start marked.
std::vector<ClassRigBase::Request> ClassRigBase::Counted(const std::vector<Request>& requests) const {
  std::vector<Request> counted;
  for (const Request& r : requests) counted.push_back({r.tick - start, r.id});
  return counted;
}

bool ClassRigBase::Voiced(int tick, int id) const {
  return std::find(voices.begin(), voices.end(), Request{start + tick, id}) != voices.end();
}

void ClassRigBase::RandomWords(const std::vector<uint16_t>& words) {
  // Any open replay is closed first. Each word is written low byte first, and the file must open
  // at exactly the written size.
  context->replayFile.Close();
  std::string bytes;
  for (uint16_t w : words) {
    bytes.push_back(static_cast<char>(w & 0xFF));
    bytes.push_back(static_cast<char>(w >> 8));
  }
  dir.Write("replay/words.rep", bytes);
  context->replayMode = ReplayMode::Play;
  ASSERT_EQ(context->replayFile.OpenRead("replay\\words.rep"), bytes.size());
  scriptWords_ = words.size();
}

// Draws are scripted, the game goes into training with stance 0, and both sides are computer-held.
// Unscript returns to versus with players in control.
void ClassRigBase::Script(const Draws& draws) {
  RandomScript(draws);
  context->gameMode = GameMode::Training;
  context->dummyStance = 0;
  for (CharacterBase* c : slots) c->cpuControlled = 1;
}

void ClassRigBase::Unscript() {
  context->replayFile.Close();
  context->replayMode = ReplayMode::Off;
  context->gameMode = GameMode::Versus;
  for (CharacterBase* c : slots) c->cpuControlled = 0;
}

void ClassRigBase::ExpectAllDrawn() {
  // Bytes still left mean fewer draws were made than scripted, and the end flag means a draw read
  // past the end.
  EXPECT_EQ(context->replayFile.remaining, 0u) << "fewer draws than scripted";
  EXPECT_EQ(context->replayFile.endFlag, 0) << "more draws than scripted";
}

int ClassRigBase::WordsDrawn() const {
  // remaining counts bytes, two per word.
  return static_cast<int>(scriptWords_ - context->replayFile.remaining / 2);
}

void ClassRigBase::HitStandIn(uint16_t heldAction) {
  // Replaces hit resolution. Each resolve logs player 1's hitsLeft into armed. When an outcome is
  // set, a hit is left and no result is pending, the outcome lands, one hit is used, and the
  // opponent is optionally put into heldAction. With hitOnce, later resolves give nothing.
  driver.hitResolve = [this, heldAction] {
    CharacterBase& a = *slots[0];
    armed.push_back(a.hitsLeft);
    if (hitOutcome != 0 && a.hitsLeft > 0 && a.hitResult == 0) {
      a.hitResult = hitOutcome;
      --a.hitsLeft;
      if (heldAction != 0) Enter(*slots[1], heldAction);
      if (hitOnce) hitOutcome = 0;
    }
  };
}

int32_t ClassRigBase::Damage(int32_t amount) const {
  // The product of the three scales times amount, truncated toward zero by the cast.
  return static_cast<int32_t>(slots[1]->DamageScaleLife() * slots[0]->DamageScaleCombo() *
                              slots[0]->DamageScaleAttacker() * amount);
}

void ClassRigBase::HitsResolved() {
  driver.hitResolve = [this] { HitResolve(*context, *slots[0], *slots[1]); };
}

// Returns the 1-based number of the first resolve that had a hit left, or 0 if none had.
int ClassRigBase::ArmedTick() const {
  for (size_t i = 0; i < armed.size(); ++i)
    if (armed[i] > 0) return static_cast<int>(i) + 1;
  return 0;
}

void ClassRigBase::SpawnsRecord(std::function<int32_t()> note) {
  note_ = std::move(note);
  recording_ = true;
  // Each tick, afterTick marks the ring after the tick and afterActionRun collects after the
  // action runs. A spawn made in between is therefore logged once. The first Mark is taken here.
  driver.afterActionRun = [this] { Collect(); };
  Mark();
}

void ClassRigBase::SpawnsFromHere() {
  spawns.clear();
  Mark();
}

// The ring as it stood before the move ran: a spawn fills objectNext and
// moves on past the protected live slots.
void ClassRigBase::Mark() {
  const CharacterBase& c = *slots[0];
  markNext_ = c.objectNext;
  std::copy(std::begin(c.objectProtect), std::end(c.objectProtect), std::begin(markProtect_));
}

// The loop walks the ring from the marked next slot to the current one. The first slot is always
// taken, and a later slot only if it was unprotected at the mark, since a spawn skips over
// protected slots. When the ring has not moved, nothing is collected.
void ClassRigBase::Collect() {
  const CharacterBase& c = *slots[0];
  bool first = true;
  for (int i = markNext_; i != c.objectNext; i = (i + 1) % kSubObjectCount) {
    if (first || markProtect_[i] == 0) {
      const SubObject& o = c.objects[i];
      spawns.push_back({driver.ticks - start + 1, o.action, o.x, o.y, o.facing, o.blendMode, o.layer,
                        c.objectProtect[i], o.movesInFreeze, o.pendingSound, note_ ? note_() : 0});
    }
    first = false;
  }
}

std::vector<ClassRigBase::Spawn> ClassRigBase::SpawnsOf(uint16_t id) const {
  std::vector<Spawn> found;
  for (const Spawn& s : spawns)
    if (s.id == id) found.push_back(s);
  return found;
}

int ClassRigBase::ObjectPut(uint16_t id, double x, double y, int8_t facing, int32_t protect) {
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = id;
  desc.x = x;
  desc.y = y;
  desc.facing = facing;
  desc.layer = 1;
  desc.protect = protect;
  // The slot is the one objectNext named before the spawn.
  const int slot = slots[0]->objectNext;
  slots[0]->ObjectSpawn(desc);
  return slot;
}

void ClassRigBase::RingEmpty() {
  slots[0]->ObjectRingClear();
  // The indices are reset too, so the next spawn goes into slot 0.
  slots[0]->objectNext = slots[0]->objectOldest = 0;
}

int ClassRigBase::ObjectStepsWhile(int slot, int limit, int id) {
  int steps = 0;
  // A negative id steps the object whatever action it is in.
  while (Live(slot) && (id < 0 || Obj(slot).action == id) && steps < limit) {
    ObjectStep();
    ++steps;
  }
  return steps;
}

void ClassRigBase::ObjectsRemove() {
  for (int i = 0; i < kSubObjectCount; ++i)
    if (slots[0]->objectActive[i]) slots[0]->ObjectRemove(static_cast<int16_t>(i));
}

std::vector<uint16_t> ClassRigBase::LiveObjectIds() {
  std::vector<uint16_t> found;
  slots[0]->ForEachLiveObject([&](int i) { found.push_back(slots[0]->objects[i].action); });
  return found;
}

void ClassRigBase::ObjectStep(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    slots[0]->ObjectUpdate();
    slots[0]->Move();
  }
}

void ClassRigBase::SelectionTablesOpen(CharacterBase& c) {
  // Every sequence gets rank 1 and cancel level 0, and every frame's flags are replaced by the
  // cancelable flag alone.
  for (int id = 0; id < kSequenceIdCount; ++id) {
    FrameList<FrameRecord>* list = c.frameTable->Find(id);
    list->rank = 1;
    list->cancelLevel = 0;
    for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
  }
}

std::vector<FrameRecord>& ClassRigBase::Records(int id) { return slots[0]->frameTable->Find(id)->frames; }

void ClassRigBase::RankSet(int id, int16_t rank) { slots[0]->frameTable->Find(id)->rank = rank; }

void ClassRigBase::CancelLevelSet(int id, int16_t level) { slots[0]->frameTable->Find(id)->cancelLevel = level; }

void ClassRigBase::CancelableSet(int id, bool on) {
  // The flags are replaced whole, so turning it off also clears every other frame flag.
  for (FrameRecord& f : slots[0]->frameTable->Find(id)->frames) f.flags = on ? kFrameCancelable : 0;
}

void ClassRigBase::Place(double ahead, double x) {
  slots[0]->x = x;
  slots[0]->facing = 1;
  slots[1]->x = x + ahead;
  slots[1]->facing = -1;
  slots[0]->y = slots[1]->y = 0;
}

void ClassRigBase::PlaceFacingLeft(double ahead, double x) {
  slots[0]->x = x;
  slots[0]->facing = -1;
  slots[1]->x = x - ahead;
  slots[1]->facing = 1;
  slots[0]->y = slots[1]->y = 0;
}

// One computer decision on the scripted draws, all of which it must use.
void ClassRigBase::Think(const Draws& draws) {
  RandomScript(draws);
  slots[0]->CpuThink();
  ExpectAllDrawn();
}

// The letters A to D for the pressed buttons, in order.
std::string ClassRigBase::Buttons() const {
  std::string s;
  for (int b = 0; b < 4; ++b) {
    const uint8_t p = slots[0]->pressed[b];
    if (p != 0) s.push_back(static_cast<char>('A' + b));
    // A press is the byte 1: any other value shows, so that no test takes it
    // for one.
    if (p > 1) s += "(" + std::to_string(p) + ")";
  }
  return s;
}

void ClassRigBase::ExpectInput(const std::string& buttons, int stickX, int stickY, int command) const {
  EXPECT_EQ(Buttons(), buttons);
  EXPECT_EQ(slots[0]->stickX, stickX);
  EXPECT_EQ(slots[0]->stickY, stickY);
  EXPECT_EQ(slots[0]->command, command);
}

// Both sides are computer-held at level 4 with real hit resolution, on a seeded random source.
// With endless, life is reset every tick so the fight cannot end. The result is every command code
// either side gave.
std::set<int> ClassRigBase::ComputerFightCodes(int ticks, unsigned seed, bool endless) {
  PlaceholderFighters();
  for (CharacterBase* c : slots) {
    c->cpuControlled = 1;
    c->cpuLevel = 4;
  }
  slots[0]->x = 240;
  slots[1]->x = 400;
  HitsResolved();
  host::Srand(seed);
  std::set<int> given;
  for (int t = 0; t < ticks; ++t) {
    Run(1);
    given.insert(slots[0]->command);
    given.insert(slots[1]->command);
    if (endless)
      for (CharacterBase* c : slots) c->life = 9999;
  }
  return given;
}

void ClassRigBase::SituationPut(const SelectSituation& s) {
  // The tables are opened first, so the situation's own cancel settings and ranks then override
  // the open defaults.
  SelectionTablesOpen();
  CharacterBase& c = *slots[0];
  CharacterBase& o = *slots[1];
  Enter(c, s.action);
  c.frame = s.frame;
  c.x = 240;
  c.y = s.y;
  c.facing = 1;
  CancelableSet(s.action, s.cancelable);
  CancelLevelSet(s.action, s.cancelLevel);
  for (const auto& [id, rank] : s.ranks) RankSet(id, static_cast<int16_t>(rank));
  c.command = s.command;
  // Button b is pressed with pressedValue when bit kButtonA << b is set.
  for (int b = 0; b < 4; ++b) c.pressed[b] = (s.buttons & (kButtonA << b)) ? s.pressedValue : 0;
  c.stickX = s.stickX;
  c.stickY = s.stickY;
  c.hitResult = s.hitResult;
  c.heat = s.heat;
  c.maxMode = s.maxMode;
  c.power = s.power;
  c.life = s.life;
  c.airDashes = s.airDashes;
  c.airActions = s.airActions;
  c.groundDashes = 0;
  c.bufferedAttack = s.bufferedAttack;
  c.bufferedDash = s.bufferedDash;
  // A negative timer means the default: 5 when a dash is buffered, otherwise 0.
  c.bufferedDashTimer = static_cast<uint8_t>(s.bufferedDashTimer >= 0 ? s.bufferedDashTimer : s.bufferedDash ? 5 : 0);
  o.x = 240 + s.dx;
  o.y = s.opponentY;
  o.action = s.opponentAction;
}

void ClassRigBase::SelectResultCheck(const char* name, const SelectSituation& s, int started, uint16_t frame) {
  const CharacterBase& c = *slots[0];
  // kNoMove means nothing may start, so the action and frame must be unchanged.
  if (started == kNoMove) {
    EXPECT_EQ(c.action, s.action) << name;
    EXPECT_EQ(c.frame, s.frame) << name;
    return;
  }
  EXPECT_EQ(c.action, started) << name;
  EXPECT_EQ(c.frame, frame) << name;
  // Any started move must have used up the attack buffer.
  EXPECT_EQ(c.bufferedAttack, 0) << name;
  if (started < kActionForwardDash || started > kActionAirDashBack) {
    EXPECT_EQ(c.bufferedDash, 0) << name << ": only the dashes keep the dash buffer";
  }
}

std::vector<EffectSlot> ClassRigBase::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i : EffectSlots(type)) found.push_back(context->effects[i]);
  return found;
}

std::vector<int> ClassRigBase::EffectSlots(uint16_t type) const {
  std::vector<int> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(i);
  return found;
}

// The check fails unless there is exactly one effect of this type. With none, a default slot is
// returned.
EffectSlot ClassRigBase::OneEffect(uint16_t type) {
  const std::vector<EffectSlot> found = Effects(type);
  EXPECT_EQ(found.size(), 1u) << "effect " << type;
  return found.empty() ? EffectSlot{} : found[0];
}

void ClassRigBase::ExpectEffect(uint16_t type, const EffectExpect& expect) {
  SCOPED_TRACE(testing::Message() << "effect " << type);
  const EffectSlot e = OneEffect(type);
  EXPECT_EQ(e.x, expect.x);
  EXPECT_EQ(e.y, expect.y);
  EXPECT_EQ(e.blendMode, expect.blendMode);
  EXPECT_EQ(e.layer, expect.layer);
  EXPECT_EQ(e.pendingSound, expect.sound);
}

std::vector<int> ClassRigBase::Objects(uint16_t first, uint16_t last) {
  std::vector<int> found;
  CharacterBase& c = *slots[0];
  c.ForEachLiveObject([&](int i) {
    if (c.objects[i].action >= first && c.objects[i].action <= last) found.push_back(i);
  });
  return found;
}

SubObject& ClassRigBase::OneObject(uint16_t id) {
  const std::vector<int> found = Objects(id);
  EXPECT_EQ(found.size(), 1u) << "sub-object " << id;
  static SubObject none;
  return found.empty() ? none : slots[0]->objects[found[0]];
}

std::vector<int> ClassRigBase::FreshObjects(uint16_t first, uint16_t last) {
  std::vector<int> found;
  for (int i : Objects(first, last)) {
    const SubObject& o = slots[0]->objects[i];
    // A slot counts as fresh when it held a different action, or none, after the previous tick and
    // now stands at frame 0 with timer 0. A slot respawned with the same action is not counted.
    if (liveAfterTick_[i] != o.action && o.frame == 0 && o.frameTimer == 0) found.push_back(i);
  }
  return found;
}

void ClassRigBase::ExpectSuperFlash(int level, int16_t powerLeft, double x, double y, uint8_t sound) {
  // The flash effects of levels 1 to 3, and the roar of the third.
  constexpr uint16_t kFlashEffect[3] = {68, 69, 70};
  constexpr uint8_t kSoundRoar = 37;
  const CharacterBase& c = *slots[0];
  EXPECT_EQ(c.power, powerLeft);
  // The opponent's timers have already counted one tick of the freeze.
  EXPECT_EQ(c.freezeOpponent, 119);
  EXPECT_EQ(c.darkenColour, 176);
  EXPECT_EQ(c.darkenFrames, context->DrawnFrames(3));
  EXPECT_EQ(context->darkenSide, c.side);
  // level must be 1 to 3.
  const std::vector<int> flash = EffectSlots(kFlashEffect[level - 1]);
  ASSERT_EQ(flash.size(), 1u);
  const EffectSlot& e = context->effects[flash[0]];
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.blendMode, 2);
  EXPECT_EQ(e.layer, 1);
  EXPECT_EQ(e.pendingSound, sound);
  EXPECT_EQ(context->effectProtect[flash[0]], 1);
  EXPECT_EQ(Sounded(Now(), kSoundRoar), level == 3);
}

void ClassRigBase::ExpectInside(int tick) {
  for (CharacterBase* c : slots) {
    ASSERT_LT(c->frame, c->FrameCount(c->action)) << "action " << c->action << " tick " << tick;
    c->ForEachLiveObject([&](int i) {
      const SubObject& o = c->objects[i];
      ASSERT_LT(o.frame, c->FrameCount(o.action)) << "object " << o.action << " tick " << tick;
    });
  }
}

void ClassRigBase::ScreenOpen() {
  // A window class and window are needed before graphics can set up a back buffer, and every later
  // drawing check needs that buffer.
  ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
  host::WindowHandle window = host::WindowCreate("K", "KORVANTIS");
  graphics.Init(window, 0);
  ASSERT_TRUE(graphics.backBuffer);
}

void ClassRigBase::ScreenClear() {
  std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), 0);
}

void ClassRigBase::PictureMake(CharacterBase& c, int index, int w, int h,
                               const std::function<uint8_t(int, int)>& fn) {
  std::unique_ptr<Surface> s = SurfaceCreate(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->Row(y)[x] = fn(x, y);
  c.pictures[static_cast<size_t>(index)] = std::move(s);
}

void ClassRigBase::SpriteFramesSet(CharacterBase& c, int id, const std::vector<SpriteFrame>& frames) {
  FrameList<SpriteFrame>* list = c.spriteTable->Find(id);
  // The frame count is narrowed to 8 bits.
  list->frameCount = static_cast<uint8_t>(frames.size());
  list->frames = frames;
}

namespace {

constexpr int kMeterFramePicture = 0;
constexpr int kMeterBarPicture = 1;

}  // namespace

// For both sides, picture 0 is a solid frame and picture 1 a bar whose column x holds
// kMeterBarColour + x. A drawn column therefore shows which picture column it came from. Each
// (frame, bar) pair becomes two one-frame sequences.
void ClassRigBase::MeterPictures(std::span<const std::pair<uint16_t, uint16_t>> sequences) {
  for (CharacterBase* c : slots) {
    c->colourKey = kMeterKey;
    PictureMake(*c, kMeterFramePicture, 100, 10, [](int, int) { return kMeterFrameColour; });
    PictureMake(*c, kMeterBarPicture, 80, 6, [](int x, int) { return static_cast<uint8_t>(kMeterBarColour + x); });
    for (const auto& [frame, bar] : sequences) {
      SpriteFramesSet(*c, frame, {{1, kMeterFramePicture, 4, 2, 100, 10}});
      SpriteFramesSet(*c, bar, {{1, kMeterBarPicture, 2, 0, 80, 6}});
    }
  }
}

void ClassRigBase::ExpectMeter(int side, bool drawn, int width) const {
  // The bar's columns on its top row: the left and right screen columns
  // and the first and last picture columns they show.
  struct Bar {
    int left = -1, right = -1, first = -1, last = -1;
    bool operator==(const Bar&) const = default;
  };
  Bar bar;
  for (int x = 0; x < kScreenWidth; ++x) {
    const uint8_t v = graphics.backBuffer->Row(31)[x];
    // Only bar colours count, so the frame and the background are skipped. right ends one past the
    // last bar column.
    if (v < kMeterBarColour || v >= kMeterBarColour + 80) continue;
    if (bar.left < 0) {
      bar.left = x;
      bar.first = v - kMeterBarColour;
    }
    bar.right = x + 1;
    bar.last = v - kMeterBarColour;
  }
  const Area frame = ScreenArea(kMeterFrameColour);
  if (!drawn) {
    EXPECT_EQ(frame, Area{});
    EXPECT_TRUE(bar == Bar{}) << "a bar is drawn";
    return;
  }
  // The frame hangs from its anchor at (49, 31), or for player 2 with its
  // right edge at 271 + anchorX; the bar covers its top rows.
  const int frameLeft = side == 0 ? 49 - 4 : 271 + 4 - 100;
  EXPECT_EQ(frame, (Area{frameLeft, 29, frameLeft + 100, 39, 100 * 10 - 6 * width}));
  if (width == 0) {
    EXPECT_TRUE(bar == Bar{}) << "a bar is drawn";
    return;
  }
  const int barLeft = side == 0 ? 49 - 2 : 271 + 2 - width;
  EXPECT_TRUE((bar == Bar{barLeft, barLeft + width, 0, width - 1}))
      << "the bar covers " << bar.left << ".." << bar.right << " showing " << bar.first << ".." << bar.last;
}
