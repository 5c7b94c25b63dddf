/*
 * Tests for CharacterBase, driven through the rig's TestCharacter, a class built on the base that
 * records which operations it runs in `calls`. Each test builds characters into numbered slots
 * with Make and reads or changes their fields directly. The tests check construction defaults,
 * destruction, the fight and sequence resets, facing, frame lookup with its bounds, the
 * action-range predicates, and the sub-object ring kept by ObjectRemove. A character built in slot
 * n looks up its opponent through the other slot's pointer, so most tests make both sides even
 * when they only inspect one.
 */
#include "character/character_base.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "support/fight_rig.h"

namespace {

using Op = TestCharacter::Op;

// Joins the gtest fixture with FightRig, which supplies the slots, the game context, the graphics,
// input and sound objects, the data directory, and Make, Character and Clear.
class CharacterBaseTest : public ::testing::Test, public FightRig {};

TEST_F(CharacterBaseTest, DeletionThroughTheBasePointerRunsTheClassDestructor) {
  bool destroyed = false;
  // Held as a CharacterBase pointer so that the delete below reaches the TestCharacter destructor
  // only if the base destructor dispatches to the class's own.
  CharacterBase* base = &Make(0);
  Character(0).onDestroy = [&destroyed] { destroyed = true; };
  // Emptying the slot leaves this test as the only place that deletes the character.
  slots[0] = nullptr;
  delete base;  // the sanitizers check that nothing leaks or is freed twice
  EXPECT_TRUE(destroyed);
}

// Writes a small data set into the rig directory so that DataLoad has voices to load into sound
// channels.
TEST_F(CharacterBaseTest, DeletionFreesTheVoiceChannels) {
  CharacterData data = CharacterData::Small();
  data.Write(dir.path());
  TestCharacter& c = Make(0);
  c.DataLoad();
  const uint16_t channel = c.voices[0];
  ASSERT_NE(channel, NoChannel);
  ASSERT_NE(sound.soundBuffer[channel], nullptr);
  // Clearing the slot destroys the character, and its destruction has to release the voice buffer
  // it took.
  Clear(0);
  EXPECT_EQ(sound.soundBuffer[channel], nullptr);
}

// Slot 1 means side 1, so the opponent pointer has to be the address of slot 0, not the character
// stored there.
TEST_F(CharacterBaseTest, ConstructorDefaults) {
  TestCharacter& c = Make(1);
  EXPECT_EQ(c.opponentSlot, &slots[0]);
  EXPECT_EQ(c.gameContext, context.get());
  EXPECT_EQ(c.graphics, &graphics);
  EXPECT_EQ(c.input, &input);
  EXPECT_EQ(c.sound, &sound);
  EXPECT_EQ(c.side, 1);
  EXPECT_EQ(c.rosterIndex, 0);
  EXPECT_EQ(c.colour, 0);
  for (uint16_t voice : c.voices) EXPECT_EQ(voice, NoChannel);
  // The class fills the first entry; the rest stay empty.
  EXPECT_EQ(c.winQuoteOpponents[0], 3);
  // 0xFF marks an unused win-quote entry.
  for (int i = 1; i < kWinQuoteOpponentCount; ++i) EXPECT_EQ(c.winQuoteOpponents[i], 0xFF);
  EXPECT_TRUE(c.pictures.empty());
  ASSERT_NE(c.spriteTable, nullptr);
  ASSERT_NE(c.frameTable, nullptr);
  // Both tables have 505 entries, ids 0 to 504, and none of them is filled until the data loads.
  EXPECT_EQ(c.spriteTable->Size(), 505u);
  EXPECT_EQ(c.frameTable->Size(), 505u);
  for (int id = 0; id < 505; ++id) {
    EXPECT_FALSE(c.spriteTable->Find(id)->Present()) << id;
    EXPECT_FALSE(c.frameTable->Find(id)->Present()) << id;
  }
  EXPECT_EQ(c.score, 0u);
  EXPECT_EQ(c.scoreHigh, 0u);
  EXPECT_EQ(c.dataLoaded, 0);
  EXPECT_EQ(c.trailPos, 0);
  EXPECT_EQ(c.afterimageLength, 0);
  EXPECT_EQ(c.afterimageFade, 0);
  EXPECT_EQ(c.cpuTimerA, 0);
  EXPECT_EQ(c.cpuTimerB, 0);
  EXPECT_EQ(c.cpuRoll, 0);
  EXPECT_EQ(c.cpuPlan, 0);
  EXPECT_EQ(c.objects[0].spriteTable, nullptr);  // set when the patterns load
  EXPECT_STREQ(c.dataName, "testchr");
  EXPECT_EQ(c.pictureMax, TestCharacter::kPictureMax);
  EXPECT_EQ(c.grabPointY[2], -40);
  EXPECT_TRUE(c.calls.empty());  // the constructor runs no operation
}

// Built over memory full of garbage, a new character holds exactly what it
// holds when built over zeros: every field is written at construction.
TEST_F(CharacterBaseTest, EveryFieldIsSetAtConstruction) {
  // Two aligned raw buffers hold the same class built by placement new: one starts as zeros, the
  // other as the 0xA5 pattern. Equal state hashes show that no field keeps what the memory held
  // before.
  alignas(TestCharacter) unsigned char clean[sizeof(TestCharacter)];
  alignas(TestCharacter) unsigned char dirty[sizeof(TestCharacter)];
  std::memset(clean, 0, sizeof clean);
  std::memset(dirty, 0xA5, sizeof dirty);
  auto* a = new (clean) TestCharacter(&slots[1], context.get(), &graphics, &input, &sound, 0);
  auto* b = new (dirty) TestCharacter(&slots[1], context.get(), &graphics, &input, &sound, 0);
  EXPECT_EQ(StateHash(*a), StateHash(*b));
  // These spot checks cover the last entries of the 60-slot arrays and fields of several types,
  // all of which must come out zero.
  EXPECT_EQ(b->life, 0);
  EXPECT_EQ(b->heat, 0.0);
  EXPECT_EQ(b->hurtGauge, 0.0f);
  EXPECT_EQ(b->command, 0);
  EXPECT_EQ(b->objectActive[59], 0);
  EXPECT_EQ(b->objects[59].x, 0.0);
  EXPECT_EQ(b->trailX[59], 0.0);
  EXPECT_EQ(b->cpuLevel, 0.0f);
  EXPECT_EQ(b->record.playCount, 0);
  EXPECT_EQ(b->objectVarC[59], 0);
  EXPECT_EQ(b->actionVarC, 0);
  // Objects built by placement new are never deleted, so their destructors are called by hand to
  // release what they hold.
  a->~TestCharacter();
  b->~TestCharacter();
}

// Opponent dereferences the slot on each call, so a new character put into slot 1 replaces the old
// one at once, with no call to rebind.
TEST_F(CharacterBaseTest, OpponentIsWhateverStandsInTheSlotNow) {
  TestCharacter& c = Make(0);
  TestCharacter& first = Make(1);
  first.x = 100;
  EXPECT_EQ(&c.Opponent(), &first);
  TestCharacter& second = Make(1);
  second.x = 500;
  EXPECT_EQ(&c.Opponent(), &second);
  EXPECT_EQ(c.Opponent().x, 500);
}

// Fills the base fields with values a fight could leave behind.
void Dirty(CharacterBase& c) {
  // Every value is nonzero or differs from what FightReset sets, so a field the reset skips shows
  // up as a failed check.
  c.x = 333;
  c.y = -7;
  c.vx = c.vy = c.ax = c.ay = 1.5;
  c.facing = -1;
  c.action = 222;
  c.frame = 4;
  c.frameTimer = 9;
  c.pushSpeed = c.cornerPush = 2.5;
  c.hitLatch = 1;
  c.tintVariant = 0;
  c.tintFrames = c.darkenFrames = 5;
  c.life = c.redLife = c.lifeShown = 10;
  c.power = 1234;
  c.heat = 700;
  c.maxMode = 1;
  c.roundsWon = 2;
  c.freezeOpponent = c.hitStop = 3;
  c.groundDashes = c.airDashes = c.airActions = 2;
  c.backTimer = 40;
  c.stickHeld = 1;
  c.proration = c.comboShownRate = 5000;
  c.comboHits = c.comboShownHits = c.comboShownTimer = 6;
  c.armorTimer = c.noGuardTimer = c.invulnTimer = c.markerHideTimer = c.noKoTimer = 8;
  c.hurtGauge = 100;
  c.hitResult = 3;
  c.justGuardEnabled = 1;
  c.bufferedAttack = c.bufferedDash = 0x30;
  c.command = 12;
  c.inputHistoryPos = 77;
  std::memset(c.inputHistory, 0x15, sizeof c.inputHistory);
  c.voiceRequest = c.soundEffectRequest = 4;
  c.objectNext = 9;
  c.objectOldest = 3;
  for (int i = 0; i < kSubObjectCount; ++i) c.objectActive[i] = c.objectProtect[i] = 1;
  c.trailPos = 17;
  c.afterimageLength = c.afterimageFade = 4;
  c.blinkCounter = 99;
  c.trainingHeat = 500;
  c.lifeBonus = 4000;
  c.maxCombo = c.maxComboDamage = 12;
  c.blendMode = 2;
  c.shadowOn = 0;
  c.cpuTimerA = c.cpuTimerB = c.cpuRoll = c.cpuPlan = 7;
  // Kept by the reset:
  c.score = 123456;
  c.scoreHigh = 2;
  c.scoreMultiplier = 5;
  c.multiplierDecayStep = 4;
  c.multiplierDecayTimer = 30;
  c.trainingLife = 5000;
  c.juggleTime = 11;
  c.juggleFree = 1;
  c.landingVariant = 1;
  c.throwImmune = 13;
  c.specialContact = 1;
  c.grabPointX[4] = 77;
}

// Side 1 is used so that the expected start position and facing differ from the defaults of side
// 0.
TEST_F(CharacterBaseTest, FightResetSetsTheFightStartAndKeepsTheRest) {
  Make(0);
  TestCharacter& c = Make(1);
  Dirty(c);
  // Fields of the class itself, which the class's own reset should clear before the base reset
  // runs.
  c.ownMeter = 5;
  c.objectVarA[3] = 9;
  c.FightReset();

  EXPECT_EQ(c.x, 400);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.facing, -1);
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.vy, 0);
  EXPECT_EQ(c.ax, 0);
  EXPECT_EQ(c.ay, 0);
  EXPECT_EQ(c.cornerPush, 0);
  EXPECT_EQ(c.pushSpeed, 0);
  EXPECT_EQ(c.hitLatch, 0);
  EXPECT_EQ(c.action, 0);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.frameTimer, 0);
  EXPECT_EQ(c.tintVariant, 1);
  EXPECT_EQ(c.tintFrames, 0);
  EXPECT_EQ(c.darkenFrames, 0);
  EXPECT_EQ(c.life, 9999);
  EXPECT_EQ(c.redLife, 9999);
  EXPECT_EQ(c.lifeShown, 9999);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.heat, 0);
  EXPECT_EQ(c.maxMode, 0);
  EXPECT_EQ(c.roundsWon, 0);
  EXPECT_EQ(c.freezeOpponent, 0);
  EXPECT_EQ(c.hitStop, 0);
  EXPECT_EQ(c.groundDashes + c.airDashes + c.airActions, 0);
  EXPECT_EQ(c.backTimer, 0);
  EXPECT_EQ(c.stickHeld, 0);
  // 10000 is the full combo scaling rate that proration starts from.
  EXPECT_EQ(c.proration, 10000);
  EXPECT_EQ(c.comboShownRate, 10000);
  EXPECT_EQ(c.comboHits + c.comboShownHits + c.comboShownTimer, 0);
  EXPECT_EQ(c.armorTimer + c.noGuardTimer + c.invulnTimer + c.markerHideTimer + c.noKoTimer, 0);
  EXPECT_EQ(c.hurtGauge, 0.0f);
  EXPECT_EQ(c.hitResult, 0);
  EXPECT_EQ(c.justGuardEnabled, 0);
  EXPECT_EQ(c.bufferedAttack + c.bufferedDash, 0);
  EXPECT_EQ(c.command, CommandNone);
  EXPECT_EQ(c.inputHistoryPos, 0);
  for (uint8_t entry : c.inputHistory) EXPECT_EQ(entry, 0);
  // 255 means that no voice or sound effect is requested.
  EXPECT_EQ(c.voiceRequest, 255);
  EXPECT_EQ(c.soundEffectRequest, 255);
  EXPECT_EQ(c.objectNext, 0);
  EXPECT_EQ(c.objectOldest, 0);
  for (int i = 0; i < kSubObjectCount; ++i) {
    EXPECT_EQ(c.objectActive[i], 0);
    EXPECT_EQ(c.objectProtect[i], 0);
  }
  // Zero ObjectRemove calls shows that the reset zeroes the ring arrays directly rather than
  // removing each live object through the virtual call.
  EXPECT_EQ(c.Count(Op::ObjectRemove), 0);  // the ring is cleared, not walked
  EXPECT_EQ(c.trailPos, 0);
  EXPECT_EQ(c.afterimageLength + c.afterimageFade, 0);
  EXPECT_EQ(c.blinkCounter, 0);
  EXPECT_EQ(c.trainingHeat, 0);
  EXPECT_EQ(c.lifeBonus, 0);
  EXPECT_EQ(c.maxCombo + c.maxComboDamage, 0u);
  EXPECT_EQ(c.blendMode, 0);
  EXPECT_EQ(c.shadowOn, 1);
  EXPECT_EQ(c.cpuTimerA + c.cpuTimerB + c.cpuRoll + c.cpuPlan, 0);
  // The class's own reset ran first and set its fields.
  EXPECT_EQ(c.ownMeter, 0);
  EXPECT_EQ(c.objectVarA[3], 0);
  EXPECT_EQ(c.grabPointX[4], 40);

  // Left as they were.
  EXPECT_EQ(c.score, 123456u);
  EXPECT_EQ(c.scoreHigh, 2u);
  EXPECT_EQ(c.scoreMultiplier, 5);
  EXPECT_EQ(c.multiplierDecayStep, 4);
  EXPECT_EQ(c.multiplierDecayTimer, 30);
  EXPECT_EQ(c.trainingLife, 5000);
  EXPECT_EQ(c.juggleTime, 11);
  EXPECT_EQ(c.juggleFree, 1);
  EXPECT_EQ(c.landingVariant, 1);
  EXPECT_EQ(c.throwImmune, 13);
  EXPECT_EQ(c.specialContact, 1);
}

// Side 0 starts at x 240 facing right (1) and side 1 at x 400 facing left (-1), so each faces the
// other.
TEST_F(CharacterBaseTest, FightResetPlacesEachSideFacingTheOther) {
  TestCharacter& p1 = Make(0);
  TestCharacter& p2 = Make(1);
  p1.FightReset();
  p2.FightReset();
  EXPECT_EQ(p1.x, 240);
  EXPECT_EQ(p1.facing, 1);
  EXPECT_EQ(p2.x, 400);
  EXPECT_EQ(p2.facing, -1);
}

// The trail fade begins at 12 and the trail length drops to 0, whatever values they held before.
TEST_F(CharacterBaseTest, SequenceRestartClearsTheSequenceAndStartsTheTrailFade) {
  Make(0);
  TestCharacter& c = Make(1);
  c.action = 230;
  c.frame = 3;
  c.frameTimer = 7;
  c.cornerPush = 4;
  c.hitResult = 3;
  c.hitsLeft = 2;
  c.justGuardEnabled = 1;
  c.afterimageLength = 4;
  c.afterimageFade = 1;
  c.actionVarA = c.actionVarB = c.actionVarC = 6;
  c.vx = 3;
  c.SequenceRestart();
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.frameTimer, 0);
  EXPECT_EQ(c.cornerPush, 0);
  EXPECT_EQ(c.hitResult, 0);
  EXPECT_EQ(c.justGuardEnabled, 0);
  EXPECT_EQ(c.afterimageFade, 12);
  EXPECT_EQ(c.afterimageLength, 0);
  EXPECT_EQ(c.actionVarA + c.actionVarB + c.actionVarC, 0);
  // Not its business:
  EXPECT_EQ(c.action, 230);
  EXPECT_EQ(c.hitsLeft, 2);
  EXPECT_EQ(c.vx, 3);
}

TEST_F(CharacterBaseTest, FacingUpdateAndVelocityClear) {
  TestCharacter& c = Make(0);
  TestCharacter& o = Make(1);
  // Facing turns toward the opponent and FacingUpdate returns 1 only when it changed. For example
  // x 300 against 200 turns facing 1 into -1 and returns 1. When both x values are equal the old
  // facing is kept and 0 is returned.
  struct Case {
    double x, opponentX;
    int8_t before, after;
    int32_t changed;
  } cases[] = {
      {100, 200, -1, 1, 1},  {100, 200, 1, 1, 0}, {300, 200, 1, -1, 1},
      {300, 200, -1, -1, 0}, {200, 200, 1, 1, 0}, {200, 200, -1, -1, 0},
  };
  for (const Case& k : cases) {
    c.x = k.x;
    o.x = k.opponentX;
    c.facing = k.before;
    EXPECT_EQ(c.FacingUpdate(), k.changed) << k.x << " vs " << k.opponentX;
    EXPECT_EQ(c.facing, k.after);
  }
  // VelocityClear zeroes speeds, accelerations and corner push, but pushSpeed stays at 3.
  c.vx = c.vy = c.ax = c.ay = c.cornerPush = 2;
  c.pushSpeed = 3;
  c.VelocityClear();
  EXPECT_EQ(c.vx + c.vy + c.ax + c.ay + c.cornerPush, 0);
  EXPECT_EQ(c.pushSpeed, 3);
}

TEST_F(CharacterBaseTest, FramesOutsideTheTablesAreEmpty) {
  TestCharacter& c = Make(0);
  // Action 5 gets two frames and the file holds no other action, so id 4 and every id past the
  // table stay absent.
  datakit::PatternData pattern = datakit::PatternSequence(5, {2, 4});
  pattern.frames[1].flags = kFrameCancelable;
  pattern.rank = 7;
  pattern.cancelLevel = 3;
  datakit::PatternFileWrite(dir.path(), "testchr\\testchr.pat", {pattern});
  c.PatternLoad();
  struct Case {
    int id, frame;
    bool present;
  } cases[] = {{5, 0, true},  {5, 1, true},   {5, 2, false},   {5, -1, false},
               {4, 0, false}, {-1, 0, false}, {505, 0, false}, {70000, 0, false}};
  for (const Case& k : cases) {
    SequenceFrame f = c.FrameGet(k.id, k.frame);
    EXPECT_EQ(f.present, k.present) << k.id << "/" << k.frame;
    // An absent frame comes back as an empty value (zero duration, no picture, no flags, empty
    // push box) rather than a failure, so callers can read it without checking.
    if (!k.present) {
      EXPECT_EQ(f.sprite.duration, 0);
      EXPECT_EQ(f.sprite.picture, kPictureNone);
      EXPECT_EQ(f.record.flags, 0);
      EXPECT_TRUE(f.record.pushBox.Empty());
    }
  }
  EXPECT_EQ(c.FrameGet(5, 1).record.flags, kFrameCancelable);
  EXPECT_EQ(c.FrameCount(5), 2);
  EXPECT_EQ(c.FrameCount(600), 0);
  EXPECT_EQ(c.Rank(5), 7);
  EXPECT_EQ(c.CancelLevel(5), 3);
  EXPECT_EQ(c.Rank(-3), 0);
  c.action = 5;
  c.frame = 1;
  // CurrentFrame reads the frame at the character's own action and frame fields.
  EXPECT_EQ(c.CurrentFrame().sprite.duration, 12);
}

TEST_F(CharacterBaseTest, StatePredicates) {
  TestCharacter& c = Make(0);
  TestCharacter& o = Make(1);
  // Action ranges shown by these cases: hit stun covers 50 to 149, guarding 150 to 156 and 168 to
  // 171, dashing 163 to 166. Each bound is tested on both sides. An opponent action of 96 or 99
  // turns hit stun off, while 0 and 100 leave it on.
  struct Case {
    uint16_t action, opponentAction;
    bool guarding, hitStun, dashing;
  } cases[] = {
      {0, 0, false, false, false},   {49, 0, false, false, false},  {50, 0, false, true, false},
      {149, 0, false, true, false},  {50, 96, false, false, false}, {50, 99, false, false, false},
      {50, 100, false, true, false}, {150, 0, true, false, false},  {156, 0, true, false, false},
      {157, 0, false, false, false}, {163, 0, false, false, true},  {166, 0, false, false, true},
      {167, 0, false, false, false}, {168, 0, true, false, false},  {171, 0, true, false, false},
      {172, 0, false, false, false},
  };
  for (const Case& k : cases) {
    c.action = k.action;
    o.action = k.opponentAction;
    EXPECT_EQ(c.IsGuarding(), k.guarding) << k.action;
    EXPECT_EQ(c.IsInHitStun(), k.hitStun) << k.action << " vs " << k.opponentAction;
    EXPECT_EQ(c.IsDashing(), k.dashing) << k.action;
  }
}

// One local descriptor serves both kinds of spawn: its leading part is an
// effect descriptor.
TEST_F(CharacterBaseTest, ASubObjectDescriptorSpawnsAnEffectToo) {
  // A default-built descriptor carries NoSound, so spawning it plays nothing.
  ObjectDesc desc;
  EXPECT_EQ(desc.spawnSound, NoSound);
  desc.action = 7;
  desc.x = 120.5;
  desc.y = -30;
  desc.mirrored = 1;
  desc.layer = 2;
  desc.movesInFreeze = 1;
  desc.clipRect = ClipRect{1, 2, 3, 4};
  // The slot is read before the spawn because EffectSpawn moves effectNext on.
  const int16_t slot = context->effectNext;
  context->EffectSpawn(desc);
  // The descriptor's action becomes the effect's type.
  EXPECT_EQ(context->effects[slot].type, 7);
  EXPECT_EQ(context->effects[slot].x, 120.5);
  EXPECT_EQ(context->effects[slot].y, -30);
  EXPECT_EQ(context->effects[slot].mirrored, 1);
  EXPECT_EQ(context->effects[slot].layer, 2);
}

// The base body of ObjectRemove, which every class's override ends with.
TEST_F(CharacterBaseTest, ObjectRemoveFreesTheSlotAndMovesTheOldestOn) {
  TestCharacter& c = Make(0);
  Make(1);
  // Resets the ring, marks the given slots active and protected, and sets the oldest and next
  // positions by hand.
  auto live = [&c](std::initializer_list<int> slots, int oldest, int next) {
    c.ObjectRingClear();
    for (int i : slots) c.objectActive[i] = c.objectProtect[i] = 1;
    c.objectOldest = static_cast<int16_t>(oldest);
    c.objectNext = static_cast<int16_t>(next);
  };
  live({0, 1, 2}, 0, 3);
  c.objectVarA[1] = c.objectVarB[1] = c.objectVarC[1] = 5;
  c.ObjectRemove(1);  // a middle slot
  EXPECT_EQ(c.objectOldest, 0);
  EXPECT_EQ(c.objectActive[1], 0);
  EXPECT_EQ(c.objectProtect[1], 0);
  EXPECT_EQ(c.objectVarA[1] + c.objectVarB[1] + c.objectVarC[1], 0);
  // When the oldest slot is removed, oldest walks forward over free slots until it reaches a live
  // one or meets next.
  c.ObjectRemove(0);  // the oldest: on past the freed slot 1 to 2
  EXPECT_EQ(c.objectOldest, 2);
  c.ObjectRemove(2);
  EXPECT_EQ(c.objectOldest, 3);  // all gone: oldest meets next
  c.ObjectRemove(3);             // a free slot at next changes nothing
  EXPECT_EQ(c.objectOldest, 3);

  // With 58 live and next at 2, the walk from 58 passes the free slots 59 and 0, wrapping around
  // the 60 slots, and stops at 1.
  live({58, 1}, 58, 2);  // across the wrap
  c.ObjectRemove(58);
  EXPECT_EQ(c.objectOldest, 1);
  // Indices outside the ring are ignored, and a ring position a class broke
  // cannot make the walk run for ever.
  c.ObjectRemove(-1);
  c.ObjectRemove(60);
  // A next position of 75 lies outside the ring and could never be met, so the walk has to stop on
  // its own and leave oldest within 0 to 59.
  live({}, 5, 75);
  c.objectActive[5] = 1;
  c.ObjectRemove(5);
  EXPECT_GE(c.objectOldest, 0);
  EXPECT_LT(c.objectOldest, 60);
}

}  // namespace
