// The kit's two forms: a class that owns a second pattern file reads it on
// every load, switches its own and every sub-object's tables with the form,
// runs the second form's bodies on the second form's values, keeps the form
// from round to round and starts every fight in the first.
#include <gtest/gtest.h>

#include <cstdio>

#include "character/character_common.h"
#include "character/fight_state.h"
#include "context/pattern_file.h"
#include "host/headless.h"
#include "platform/input.h"
#include "support/class_rig.h"

namespace {

constexpr uint16_t kChange = 200;  // a move that switches forms at frame 2
constexpr uint16_t kShot = 400;    // a sub-object that lives across a switch
constexpr uint16_t kPickUp = 402;  // a sub-object that switches forms
constexpr uint16_t kBarFrame = 43;

inline constexpr uint8_t kFormRoster[] = {0};
inline constexpr ClassProfile kFormProfile = [] {
  ClassProfile p;
  p.dataName = "formkit";
  p.pictureMax = 9;
  p.winQuoteCount = 1;
  p.rosterIndices = kFormRoster;
  p.secondPatternFile = "formkit2.pat";
  return p;
}();

// A class with two forms: its walk is quicker in the second, its move 200
// switches forms as frame 2 begins, and each form counts the ticks its own
// bodies ran.
constexpr MovementValues WalkValues(double walk) {
  MovementValues v;
  v.walkForwardVx = walk;
  return v;
}
constexpr MovementValues kFirstValues = WalkValues(0.8);
constexpr MovementValues kSecondValues = WalkValues(1.2);

class FormCharacter : public CharacterCommon {
 public:
  FormCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                Sound* sound, int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kFormProfile, kFirstValues) {
    FormValuesSet(kFirstValues, kSecondValues);
  }
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}

  void Switch(uint8_t on) { FormSwitch(on); }
  bool Second() const { return SecondForm(); }
  const MovementValues& Values() const { return Movement(); }

  int firstBodies = 0;
  int secondBodies = 0;
  int firstObjects = 0;
  int secondObjects = 0;

 protected:
  bool ActionBody(Tick& tick) override {
    if (action != kChange) return false;
    ++firstBodies;
    bool ended;
    Advance(tick, ended);
    if (FrameStarts(2)) FormSwitch(1);
    return true;
  }
  bool AltActionBody(Tick& tick) override {
    if (action != kChange) return false;
    ++secondBodies;
    bool ended;
    Advance(tick, ended);
    if (ended) ActionChange(kActionStand);
    return true;
  }
  bool ObjectBody(int index, Tick& tick) override {
    if (objects[index].action == kPickUp) {
      FormSwitch(1);
      ObjectRemove(static_cast<int16_t>(index));
      return true;
    }
    if (objects[index].action != kShot) return false;
    ++firstObjects;
    ObjectAdvance(objects[index], tick);
    return true;
  }
  bool AltObjectBody(int index, Tick& tick) override {
    if (objects[index].action != kShot) return false;
    ++secondObjects;
    ObjectAdvance(objects[index], tick);
    return true;
  }
};

SequenceDurations FirstForm() {
  SequenceDurations s = SharedSequences();
  s[kChange] = UnitFrames(6);
  s[kShot] = UnitFrames(30);
  s[kBarFrame] = {1};
  return s;
}

// The second file: the move runs on past the switch in nine frames of two
// file frames, the sub-object's sequence is longer, the walk has its own
// frames, and sequence 401 is absent.
SequenceDurations SecondForm() {
  SequenceDurations s = FirstForm();
  s[kChange] = std::vector<int32_t>(9, 2);
  s[kShot] = UnitFrames(40);
  s[kActionWalkForward] = UnitFrames(12);
  s[kBarFrame] = {1, 1};
  s.erase(401);
  return s;
}

class ClassFormsTest : public ClassRig<FormCharacter, kFormProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    PatternFileReportsClear();
    Fighters(FirstForm(), SecondForm());
  }
};

TEST_F(ClassFormsTest, TheSwitchInstallsTheOtherFormsTablesInTheCharacterAndEverySubObject) {
  FormCharacter& c = P1();
  const SpriteTable* first = c.spriteTable;
  const RecordTable* firstRecords = c.frameTable;
  EXPECT_FALSE(c.Second());
  EXPECT_EQ(c.FrameCount(kChange), 6);
  const int shot = ObjectPut(kShot, 300, -20);
  Obj(shot).frame = 25;
  Obj(shot).frameTimer = 2;

  c.Switch(1);
  EXPECT_TRUE(c.Second());
  EXPECT_EQ(c.formFlag, 1);
  EXPECT_NE(c.spriteTable, first);
  EXPECT_NE(c.frameTable, firstRecords);
  EXPECT_EQ(c.FrameCount(kChange), 9);
  EXPECT_EQ(c.FrameCount(401), 0) << "the second file's own sequences only";
  for (const SubObject& o : c.objects) ASSERT_EQ(o.spriteTable, c.spriteTable) << "live or not";
  // The live sub-object goes on with the same id, frame and timer, now read
  // from the second form's sequence.
  EXPECT_EQ(Obj(shot).action, kShot);
  EXPECT_EQ(Obj(shot).frame, 25);
  EXPECT_EQ(Obj(shot).frameTimer, 2);
  EXPECT_EQ(Obj(shot).spriteTable->FrameCount(kShot), 40);

  // Asking for the form already installed, or for no form, changes nothing.
  const SpriteTable* second = c.spriteTable;
  for (const uint8_t on : {uint8_t{1}, uint8_t{2}, uint8_t{255}}) {
    c.Switch(on);
    EXPECT_EQ(c.spriteTable, second) << int{on};
    EXPECT_EQ(c.formFlag, 1);
  }
  c.Switch(0);
  EXPECT_EQ(c.spriteTable, first);
  EXPECT_EQ(c.frameTable, firstRecords);
  EXPECT_EQ(Obj(shot).spriteTable, first);
  c.Switch(0);
  EXPECT_EQ(c.spriteTable, first) << "the kept first-form tables stay the first form's";
  EXPECT_EQ(c.formFlag, 0);
}

TEST_F(ClassFormsTest, EachFormRunsItsOwnBodiesAndValuesAndAMoveRunsOnAcrossTheSwitch) {
  FormCharacter& c = P1();
  Start(kActionWalkForward);
  Run(1, kInputRight);
  EXPECT_EQ(c.vx, 0.8);

  // The move switches forms as its frame 2 begins; from the next tick the
  // second form's body runs it on from there in the second form's sequence.
  Start(kChange);
  const int shot = ObjectPut(kShot, 300, -20);
  while (!c.Second() && Now() < 100) Run(1);
  ASSERT_TRUE(c.Second());
  EXPECT_EQ(c.action, kChange);
  EXPECT_EQ(c.frame, 2);
  EXPECT_EQ(c.firstBodies, 6);
  EXPECT_EQ(c.secondBodies, 0);
  // The sub-objects, after the action in the same tick, run in the new form.
  EXPECT_EQ(c.firstObjects, 5);
  EXPECT_EQ(c.secondObjects, 1);
  Run(1);
  EXPECT_EQ(c.secondBodies, 1);
  EXPECT_EQ(c.secondObjects, 2);
  EXPECT_EQ(c.firstBodies, 6);
  EXPECT_TRUE(Live(shot));
  // Seven frames of six ticks are left of the second form's nine.
  EXPECT_EQ(RunWhile(kChange) + 1, 7 * 6);

  EXPECT_EQ(c.Values().walkForwardVx, 1.2);
  Start(kActionWalkForward);
  Run(1, kInputRight);
  EXPECT_EQ(c.vx, 1.2) << "the shared walk on the second form's values";

  // A sub-object that switches forms in its own update: the walk it is in
  // runs the bodies of the form it began in to its end.
  c.Switch(0);
  Start(kActionStand);
  c.firstObjects = c.secondObjects = 0;
  ObjectPut(kPickUp, 300, 0);
  ObjectPut(kShot, 300, -20);
  Run(1);
  EXPECT_TRUE(c.Second());
  EXPECT_EQ(c.firstObjects, 1);
  EXPECT_EQ(c.secondObjects, 0);
  Run(1);
  EXPECT_EQ(c.secondObjects, 1);
}

TEST_F(ClassFormsTest, TheFormLastsUntilANewFightWhichStartsInTheFirstAndReadsTheSecondFileAgain) {
  FormCharacter& c = P1();
  const SpriteTable* first = c.spriteTable;
  c.Switch(1);
  // Between rounds nothing but life and positions is restored.
  c.life = 9999;
  c.x = 240;
  Run(3);
  EXPECT_TRUE(c.Second());
  EXPECT_NE(FightStateHash(c), [&] {
    c.formFlag = 0;
    const uint64_t h = FightStateHash(c);
    c.formFlag = 1;
    return h;
  }()) << "the form decides the fight";

  // A new fight: the second file is read again (here one whose move is
  // shorter and which no longer names the sub-object, whose sequence stays
  // as the last read left it), and the fight starts in the first form.
  SequenceDurations again = SecondForm();
  again[kChange] = UnitFrames(3);
  again.erase(kShot);
  ClassData(kFormProfile, FirstForm(), again).Write(dir.path());
  c.DataLoad();
  EXPECT_FALSE(c.Second());
  EXPECT_EQ(c.spriteTable, first);
  EXPECT_EQ(c.Values().walkForwardVx, 0.8);
  for (const SubObject& o : c.objects) ASSERT_EQ(o.spriteTable, first);
  c.Switch(1);
  EXPECT_EQ(c.FrameCount(kChange), 3);
  EXPECT_EQ(c.FrameCount(kShot), 40);
  // Deleted in its second form, the character releases both forms' tables
  // once each.
  Clear(0);
}

TEST_F(ClassFormsTest, AMissingSecondFileIsReportedOnceAndTheSecondFormPlaysWithoutFrames) {
  ASSERT_EQ(std::remove(dir.File("formkit/formkit2.pat").c_str()), 0);
  host::headless::MessageBoxesClear();
  Fighters(FirstForm(), SecondForm());  // the same data: the folder is left as it is
  for (int side = 0; side < 2; ++side) ASSERT_NE(slots[side], nullptr);
  EXPECT_EQ(host::headless::MessageBoxes().size(), 1u) << "once, whichever side loads it";
  host::headless::MessageBoxesClear();

  FormCharacter& c = P1();
  Start(kChange);
  for (int t = 0; t < 30; ++t) Run(1);
  ASSERT_TRUE(c.Second());
  EXPECT_EQ(c.FrameCount(kChange), 0);
  EXPECT_EQ(c.action, kActionStand) << "a sequence the form lacks ends at once";
  Start(kActionWalkForward);
  Run(5, kInputRight);
  EXPECT_EQ(c.vx, 1.2);
}

}  // namespace
