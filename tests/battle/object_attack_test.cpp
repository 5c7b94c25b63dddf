// Sub-objects in the hit resolution: clashes by rank, a sub-object striking
// a body, sub-objects and bodies striking sub-objects, and strikes passed
// on to a companion's owner.
#include <gtest/gtest.h>

#include <vector>

#include "hit_fixture.h"

namespace {

class ObjectAttackTest : public HitFixture {
 protected:
  // Sequence player 2 stands on when a single sub-object strikes it; in every case where nothing
  // lands, the test expects the action still to be this id.
  static constexpr uint16_t kDefenceId = 20;
  static constexpr uint16_t kCrouchId = kActionCrouch;

  // A frame that only strikes: no hurt box, no push box.
  static FrameRecord Shot() {
    // Starting from Attack keeps damage 1000, guard damage 100, spark 5, sound 7 and the hit stops
    // 8 and 12, so the expected numbers below come from there.
    FrameRecord r = Attack();
    // Clearing the hurt and push boxes leaves only the attack box (20..80 ahead at chest height).
    r.hurtBoxes[0] = Box{};
    r.pushBox = Box{};
    return r;
  }
  // A frame that can only be struck, with the given flags.
  static FrameRecord Target(uint16_t flags) {
    // Clearing the push box leaves the hurt box as the only box on this frame.
    FrameRecord r = Body(flags);
    r.pushBox = Box{};
    return r;
  }
};

// ---------------------------------------------------------------------------
// Clashes

struct ClashCase {
  const char* name;
  int16_t rankA, rankB;
  // Defaults: one hit each, no result set beforehand, and both still holding their hit and result
  // 0 afterwards.
  int16_t hitsA = 1, hitsB = 1;
  // A nonzero result set here marks the object before the resolution runs, as the "marked" case
  // does with 5.
  int32_t resultA = 0, resultB = 0;
  // Worked: b faces left, so at 270 its box is 250..290 and overlaps a's 220..260 by 10; at 280 it
  // starts at 260 and only touches; at 281 it starts at 261 and misses.
  double xB = 270;  // player 1's push box covers 220..260; player 2's x - 20 .. x + 20
  // Expected results: 4 on each object that loses the clash, 0 on one that wins or takes no part.
  int32_t resultAAfter = 0, resultBAfter = 0;
  int16_t hitsAAfter = 1, hitsBAfter = 1;
};

TEST_F(ObjectAttackTest, ClashRankTable) {
  // Reading the table: a lower rank gets 4 against a higher one, equal ranks both get 4, and
  // whether a hit is spent depends on the pair (rank 1 against rank 1 keeps both hits).
  const ClashCase cases[] = {
      {"equal ranks: both destroyed", 2, 2, 1, 1, 0, 0, 270, 4, 4, 0, 0},
      {"rank 1 against rank 3", 1, 3, 1, 1, 0, 0, 270, 4, 0, 0, 1},
      {"rank 3 against rank 1", 3, 1, 1, 1, 0, 0, 270, 0, 4, 1, 0},
      {"rank 1 against rank 1", 1, 1, 1, 1, 0, 0, 270, 4, 4, 1, 1},
      {"each uses up one hit", 2, 5, 3, 3, 0, 0, 270, 4, 0, 2, 2},
      {"push boxes sharing an edge", 2, 2, 1, 1, 0, 0, 280, 4, 4, 0, 0},
      {"push boxes apart", 2, 2, 1, 1, 0, 0, 281, 0, 0, 1, 1},
      {"rank 0 never clashes", 0, 3, 1, 1, 0, 0, 270, 0, 0, 1, 1},
      {"negative rank never clashes", 2, -1, 1, 1, 0, 0, 270, 0, 0, 1, 1},
      {"a marked object does not clash", 2, 2, 1, 1, 5, 0, 270, 5, 0, 1, 1},
      {"an object without hits does not clash", 2, 2, 1, 0, 0, 0, 270, 0, 0, 1, 0},
  };
  for (const ClashCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds both characters and empties the effect pool, so one case's marks, hits
    // and sparks cannot carry into the next.
    Fresh();
    // Only push boxes: nothing but the clash can happen.
    FrameRecord push;
    push.pushBox = Box{0, 0, 40, 80};
    // The fifth argument is the sequence rank, the value the cases vary.
    FrameSet(*p1, kObjectId, push, Sprite(), c.rankA);
    FrameSet(*p2, kObjectId, push, Sprite(), c.rankB);
    SubObject& a = ObjectAdd(*p1, kObjectId, 240, 0, 1, c.hitsA);
    SubObject& b = ObjectAdd(*p2, kObjectId, c.xB, 0, -1, c.hitsB);
    a.hitResult = c.resultA;
    b.hitResult = c.resultB;
    // The full resolution runs here, not the clash alone, so the cases also show that a mark, a
    // missing hit or a rank of zero or below keeps the objects out of it.
    HitResolve(*context, *p1, *p2);
    EXPECT_EQ(a.hitResult, c.resultAAfter);
    EXPECT_EQ(b.hitResult, c.resultBAfter);
    EXPECT_EQ(a.hitsLeft, c.hitsAAfter);
    EXPECT_EQ(b.hitsLeft, c.hitsBAfter);
    // A clash, won or lost, spawns no effect.
    EXPECT_TRUE(Sparks().empty());
  }
}

TEST_F(ObjectAttackTest, ClashSkipsFreedSlots) {
  FrameRecord push;
  push.pushBox = Box{0, 0, 40, 80};
  FrameSet(*p1, kObjectId, push, Sprite(), 2);
  FrameSet(*p2, kObjectId, push, Sprite(), 2);
  // Both objects have rank 2 and their boxes overlap (a at 220..260, b at 230..270), so they would
  // clash if b's slot were still live.
  SubObject& a = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  SubObject& b = ObjectAdd(*p2, kObjectId, 250, 0, -1);
  p2->objectActive[IndexOf(*p2, b)] = 0;
  HitResolve(*context, *p1, *p2);
  EXPECT_EQ(a.hitResult, 0);
  EXPECT_EQ(b.hitResult, 0);
  // Indices outside the ring are refused.
  ObjectClash(*p1, *p2, -1, 60);
  ObjectAttackResolve(*context, *p1, *p2, 60, FrameSnapshotTake(*p2));
  ObjectVsObjectAttack(*context, *p1, *p2, 0, -1);
  BodyVsObjectAttack(*context, *p1, *p2, FrameSnapshotTake(*p1), FrameSnapshotTake(*p2), 99);
  EXPECT_TRUE(Sparks().empty());
}

// ---------------------------------------------------------------------------
// A sub-object striking a body

struct ShotCase {
  const char* name;
  // Called as (shot frame, defender's own frame, sub-object, owner, defender) before the frames
  // are stored, so a case edits the records before FrameSet copies them.
  std::function<void(FrameRecord& shot, FrameRecord& own, SubObject& s, TestCharacter& o, TestCharacter& d)> setup;
  int32_t sResult;
  int16_t sHitsLeft;
  int16_t sHitStop;
  int32_t oResult;
  int32_t dResult;
  int32_t dLife;
  int16_t oPower;
  uint16_t dAction;
  int8_t dFacing;
  // -1 means no spark is expected; otherwise exactly one of this type.
  int spark = -1;
  int mirrored = 0;
  int32_t dHitLatch = 0;  // guarding or hit, a sub-object leaves it clear
};

TEST_F(ObjectAttackTest, SubObjectAgainstABody) {
  auto none = [](auto&, auto&, auto&, auto&, auto&) {};
  // Holding the stick right (stickX 1) while facing left toward the sub-object at 240 is holding
  // away from it.
  auto guardable = [](auto&, auto& own, auto&, auto&, auto& d) {
    own.flags |= kFrameGuardCapable;
    d.stickX = 1;
  };
  // Worked: a hit leaves 9999 - 1000 = 9000 and gives the owner the 50 of powerGainHit; a guard
  // leaves 9999 - 100 = 9899 and gives the 20 of powerGainGuard.
  const ShotCase cases[] = {
      {"hit", none, 3, 0, 8, 0, 0, 9000, 50, 51, -1, 5, 0},
      {"immune frame", [](auto&, auto& own, auto&, auto&, auto&) { own.flags |= kFrameObjectImmune; }, 2, 0, 0, 6, 6,
       9999, 0, kDefenceId, -1},
      {"immunity broken",
       [](auto& shot, auto& own, auto&, auto&, auto&) {
         own.flags |= kFrameObjectImmune;
         shot.attackFlags |= kAttackBreaker;
       },
       3, 0, 8, 0, 0, 9000, 50, 51, -1, 5, 0},
      {"guard points do not stop sub-objects",
       [](auto&, auto& own, auto&, auto&, auto&) { own.flags |= kFrameGuardPointStand | kFrameGuardPointCrouch; }, 3, 0,
       8, 0, 0, 9000, 50, 51, -1, 5, 0},
      {"the owner's own result does not matter", [](auto&, auto&, auto&, auto& o, auto&) { o.hitResult = 3; }, 3, 0, 8,
       3, 0, 9000, 50, 51, -1, 5, 0},
      {"a marked sub-object", [](auto&, auto&, auto& s, auto&, auto&) { s.hitResult = 5; }, 5, 1, 0, 0, 0, 9999, 0,
       kDefenceId, -1},
      {"a sub-object without hits", [](auto&, auto&, auto& s, auto&, auto&) { s.hitsLeft = 0; }, 0, 0, 0, 0, 0, 9999, 0,
       kDefenceId, -1},
      {"cannot be hit", [](auto&, auto& own, auto&, auto&, auto&) { own.flags |= kFrameUnhittable; }, 0, 1, 0, 0, 0,
       9999, 0, kDefenceId, -1},
      {"armour", [](auto&, auto& own, auto&, auto&, auto&) { own.flags |= kFrameArmour; }, 7, 0, 8, 0, 0, 9000, 50,
       kDefenceId, -1, 5, 0},
      // Turned away from the sub-object, the defender turns to face it.
      {"guard turns toward the sub-object",
       [&](auto& shot, auto& own, auto& s, auto& o, auto& d) {
         guardable(shot, own, s, o, d);
         d.facing = 1;
       },
       2, 0, 8, 0, 0, 9899, 20, 151, -1, 2, 0},
      {"block",
       [](auto&, auto& own, auto&, auto&, auto&) {
         own.flags |= kFrameBlocking;
         own.attackFlags = kAttackGuardStand;
       },
       2, 0, 8, 0, 0, 9899, 0, kDefenceId, -1, 2, 1},
      {"just guard",
       [&](auto& shot, auto& own, auto& s, auto& o, auto& d) {
         guardable(shot, own, s, o, d);
         d.backTimer = 30;
       },
       2, 0, 0, 0, 0, 9999, 20, 168, -1, 17, 1, 1},
      {"knock-out",
       [](auto&, auto&, auto&, auto&, auto& d) {
         d.life = 500;
         d.facing = 1;
       },
       3, 0, 8, 0, 0, -25, 50, 70, -1, 5, 0},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // At 290 the defender's body covers 270..310, inside the shot's reach of 240..300.
    p2->x = 290;
    Show(*p2, kDefenceId);
    // Set to a nonzero value so that the check on it afterwards shows the sub-object path leaves
    // it as it was.
    p1->specialContact = 7;
    FrameRecord shot = Shot();
    FrameRecord own = Body(kFrameStanding);
    SubObject& s = ObjectAdd(*p1, kObjectId, 240, 0, 1);  // reaches 240..300
    c.setup(shot, own, s, *p1, *p2);
    FrameSet(*p1, kObjectId, shot);
    // p2->action is kDefenceId here, so the case's frame becomes the one the defender shows.
    FrameSet(*p2, p2->action, own);
    // The snapshot is taken after FrameSet, so it reflects the case's edits.
    ObjectAttackResolve(*context, *p1, *p2, IndexOf(*p1, s), FrameSnapshotTake(*p2));
    EXPECT_EQ(s.hitResult, c.sResult);
    EXPECT_EQ(s.hitsLeft, c.sHitsLeft);
    EXPECT_EQ(s.hitStop, c.sHitStop);
    EXPECT_EQ(p1->hitStop, 0);  // the owner's hit stop is the sub-object's
    EXPECT_EQ(p1->hitResult, c.oResult);
    EXPECT_EQ(p2->hitResult, c.dResult);
    EXPECT_EQ(p2->life, c.dLife);
    EXPECT_EQ(p1->power, c.oPower);
    EXPECT_EQ(p2->action, c.dAction);
    EXPECT_EQ(p2->facing, c.dFacing);
    EXPECT_EQ(p1->specialContact, 7);
    EXPECT_EQ(p2->hitLatch, c.dHitLatch);
    const std::vector<EffectSlot> sparks = Sparks();
    if (c.spark < 0) {
      EXPECT_TRUE(sparks.empty());
    } else if (sparks.size() != 1) {
      ADD_FAILURE() << sparks.size() << " sparks";
    } else {
      EXPECT_EQ(sparks[0].type, c.spark);
      EXPECT_EQ(sparks[0].mirrored, c.mirrored);
    }
  }
}

// Unlike the case table, this test checks the bookkeeping a landed sub-object hit adds to the
// owner and defender: combo count, proration, score, juggle window and hit stop.
TEST_F(ObjectAttackTest, SubObjectHitFeedsTheOwner) {
  p2->x = 290;
  Show(*p2, kDefenceId);
  FrameSet(*p2, kDefenceId, Body(kFrameStanding | kFrameSpecialContact));
  FrameRecord shot = Shot();
  shot.attackFlags |= kAttackSpecialContact;
  FrameSet(*p1, kObjectId, shot);
  // The sub-object flies toward player 2 from behind it.
  SubObject& s = ObjectAdd(*p1, kObjectId, 340, 0, -1);  // reaches 280..340
  ObjectAttackResolve(*context, *p1, *p2, IndexOf(*p1, s), FrameSnapshotTake(*p2));
  EXPECT_EQ(p2->action, 51);
  EXPECT_EQ(p2->facing, 1);        // toward the sub-object, away from player 1
  // Twice the 100 juggleWindow of Attack.
  EXPECT_EQ(p2->juggleTime, 200);  // doubled by the special contact
  EXPECT_EQ(p1->comboHits, 1);
  EXPECT_DOUBLE_EQ(p1->proration, 8000);
  EXPECT_EQ(p1->score, 10u);
  EXPECT_EQ(p1->specialContact, 0);  // not written by sub-objects
  // The 12 of defenderHitStop; the 8 for the attacker goes to the sub-object, not to player 1.
  EXPECT_EQ(p2->hitStop, 12);

  // Without special contact the window is 100; armour tints with 233.
  Fresh();
  p2->x = 290;
  Show(*p2, kDefenceId);
  FrameSet(*p2, kDefenceId, Body(kFrameStanding | kFrameArmour));
  FrameSet(*p1, kObjectId, Shot());
  SubObject& t = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  ObjectAttackResolve(*context, *p1, *p2, IndexOf(*p1, t), FrameSnapshotTake(*p2));
  EXPECT_EQ(t.hitResult, 7);
  EXPECT_EQ(p2->juggleTime, 100);
  // Armour tints for 3 frames with 233 here; the armour absorbed through a companion below uses
  // 223 for 2.
  EXPECT_EQ(p2->tintColour, 233);
  EXPECT_EQ(p2->tintFrames, 3);
  EXPECT_EQ(p1->comboHits, 1);
}

// Back timer 30 with the stick held away on a guard-capable frame gives the just guard, reaction
// 168 with result 2.
TEST_F(ObjectAttackTest, SubObjectJustGuardAnswersTheOwner) {
  p2->x = 290;
  p2->backTimer = 30;
  p2->stickX = 1;
  Show(*p2, kDefenceId);
  FrameSet(*p2, kDefenceId, Body(kFrameStanding | kFrameGuardCapable));
  FrameSet(*p1, kObjectId, Shot());
  p1->command = 5;
  SubObject& s = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  ObjectAttackResolve(*context, *p1, *p2, IndexOf(*p1, s), FrameSnapshotTake(*p2));
  EXPECT_EQ(s.hitResult, 2);
  EXPECT_EQ(p2->action, 168);
  EXPECT_EQ(p1->justGuardEnabled, 1);
  // The owner's pending command is cleared, whatever sub-object struck for it.
  EXPECT_EQ(p1->command, CommandNone);
  EXPECT_EQ(p2->freezeOpponent, 60);
  EXPECT_EQ(p2->hitLatch, 1);
}

// ---------------------------------------------------------------------------
// Strikes on sub-objects

struct StruckCase {
  const char* name;
  // Flags put on the struck sub-object's frame; the other fields are what the striker and the
  // owner end with.
  uint16_t targetFlags;
  int32_t strikerResult;
  int16_t strikerHitsLeft;
  bool ownerHurt;
};

// Shared by the sub-object and the body strikers: in every row the struck sub-object ends with
// result 5.
const StruckCase kStruckCases[] = {
    {"plain sub-object", 0, 5, 0, false},
    {"lets attacks pass", kFrameGuardCapable, 0, 1, false},
    {"passes hits on", kFrameSpecialContact, 5, 0, true},
    {"companion: passes on, uses no hit", kFrameSpecialContact | kFrameGuardCapable, 0, 1, true},
};

TEST_F(ObjectAttackTest, SubObjectStrikingASubObject) {
  for (const StruckCase& c : kStruckCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    FrameSet(*p1, kObjectId, Shot());
    FrameSet(*p2, kCompanionId, Target(c.targetFlags));
    SubObject& a = ObjectAdd(*p1, kObjectId, 240, 0, 1);      // reaches 240..300
    SubObject& b = ObjectAdd(*p2, kCompanionId, 290, 0, -1);  // hurt 270..310
    // The reach 240..300 meets the hurt box 270..310 on 270..300.
    ObjectVsObjectAttack(*context, *p1, *p2, IndexOf(*p1, a), IndexOf(*p2, b));
    EXPECT_EQ(a.hitResult, c.strikerResult);
    EXPECT_EQ(a.hitsLeft, c.strikerHitsLeft);
    EXPECT_EQ(b.hitResult, 5);
    EXPECT_EQ(a.hitStop, 0);
    if (c.ownerHurt) {
      // Player 2 at 400 is hurt as its stand frame shows: facing player 1.
      EXPECT_EQ(p2->life, 9000);
      EXPECT_EQ(p2->action, 51);
      EXPECT_EQ(p2->hitLatch, 1);
      EXPECT_EQ(p2->juggleTime, 80);
      // Unlike a sub-object hit on a body, the hit stop here lands on player 1, not on the
      // striking sub-object.
      EXPECT_EQ(p1->hitStop, 8);
      EXPECT_EQ(p1->power, 50);
      EXPECT_EQ(p1->comboHits, 1);
      EXPECT_EQ(p1->score, 10u);
      EXPECT_EQ(p1->hitResult, 0);
    } else {
      EXPECT_EQ(p2->life, 9999);
      EXPECT_EQ(p2->action, kStandId);
      EXPECT_EQ(p1->hitStop, 0);
      EXPECT_EQ(p1->power, 0);
    }
    // The striker's spark at the contact; a strike passed on sparks first
    // for the owner's hit, the same spark again.
    const std::vector<EffectSlot> sparks = Sparks();
    // The expected spark at (285, -60) is the centre of the overlap of the attack box (240..300,
    // -70..-50) and the hurt box (270..310, -80..0).
    ASSERT_EQ(sparks.size(), c.ownerHurt ? 2u : 1u);
    for (const EffectSlot& spark : sparks) {
      EXPECT_EQ(spark.type, 5);
      EXPECT_EQ(spark.pendingSound, 7);
      EXPECT_EQ(spark.x, 285);
      EXPECT_EQ(spark.y, -60);
      EXPECT_EQ(spark.mirrored, 0);
      EXPECT_EQ(spark.blendMode, 2);
      EXPECT_EQ(spark.layer, 1);
    }
  }
}

TEST_F(ObjectAttackTest, BodyStrikingASubObject) {
  for (const StruckCase& c : kStruckCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Facing right at 240, the attack box covers 240..300 and meets the companion's hurt box at
    // 270..310.
    FrameSet(*p1, kAttackId, Attack());
    Show(*p1, kAttackId);
    p1->hitsLeft = 1;
    FrameSet(*p2, kCompanionId, Target(c.targetFlags));
    SubObject& b = ObjectAdd(*p2, kCompanionId, 290, 0, -1);
    BodyVsObjectAttack(*context, *p1, *p2, FrameSnapshotTake(*p1), FrameSnapshotTake(*p2), IndexOf(*p2, b));
    EXPECT_EQ(p1->hitResult, c.strikerResult);
    EXPECT_EQ(p1->hitsLeft, c.strikerHitsLeft);
    EXPECT_EQ(b.hitResult, 5);
    EXPECT_EQ(p2->life, c.ownerHurt ? 9000 : 9999);
    EXPECT_EQ(p1->hitStop, c.ownerHurt ? 8 : 0);
    EXPECT_EQ(Sparks().size(), c.ownerHurt ? 2u : 1u);
  }
}

TEST_F(ObjectAttackTest, NoStrikeOnSubObjectsByThrowsOrSpentAttacks) {
  FrameRecord grab = Attack();
  // A throw flag on both the body's and the sub-object's frame; neither may strike the companion.
  grab.attackFlags |= kAttackThrow;
  FrameSet(*p1, kAttackId, grab);
  FrameSet(*p1, kObjectId, grab);
  FrameSet(*p2, kCompanionId, Target(kFrameSpecialContact));
  Show(*p1, kAttackId);
  p1->hitsLeft = 1;
  SubObject& a = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  SubObject& b = ObjectAdd(*p2, kCompanionId, 290, 0, -1);
  BodyVsObjectAttack(*context, *p1, *p2, FrameSnapshotTake(*p1), FrameSnapshotTake(*p2), IndexOf(*p2, b));
  ObjectVsObjectAttack(*context, *p1, *p2, IndexOf(*p1, a), IndexOf(*p2, b));
  EXPECT_EQ(b.hitResult, 0);

  FrameSet(*p1, kAttackId, Attack());
  FrameSet(*p1, kObjectId, Shot());
  // The second part is the spent states: a body whose result is already set and a sub-object with
  // no hits left.
  p1->hitResult = 3;
  a.hitsLeft = 0;
  BodyVsObjectAttack(*context, *p1, *p2, FrameSnapshotTake(*p1), FrameSnapshotTake(*p2), IndexOf(*p2, b));
  ObjectVsObjectAttack(*context, *p1, *p2, IndexOf(*p1, a), IndexOf(*p2, b));
  EXPECT_EQ(b.hitResult, 0);
  EXPECT_EQ(p2->life, 9999);
  EXPECT_TRUE(Sparks().empty());
}

// A sub-object's strike hurts the owner as it stands now; a body's strike
// hurts it as its snapshot shows.
TEST_F(ObjectAttackTest, PassThroughWithTheLiveFrameAndWithTheSnapshot) {
  // Player 2 crouches on a frame of its own, and the companion both passes strikes on and lets
  // them through.
  auto arrange = [this] {
    Fresh();
    FrameSet(*p2, kCrouchId, Body(kFrameCrouching));
    FrameSet(*p1, kObjectId, Shot());
    FrameSet(*p1, kAttackId, Attack());
    Show(*p1, kAttackId);
    p1->hitsLeft = 1;
    FrameSet(*p2, kCompanionId, Target(kFrameSpecialContact | kFrameGuardCapable));
    Show(*p2, kCrouchId);
  };

  // Crouching when the snapshot is taken, standing by the time of the strike.
  arrange();
  // Taken while crouching; the switch to standing afterwards makes the live frame and the snapshot
  // differ.
  FrameSnapshot snapshot = FrameSnapshotTake(*p2);
  Show(*p2, kStandId);
  SubObject& b = ObjectAdd(*p2, kCompanionId, 290, 0, -1);
  BodyVsObjectAttack(*context, *p1, *p2, FrameSnapshotTake(*p1), snapshot, IndexOf(*p2, b));
  EXPECT_EQ(p2->action, 57);  // the crouching reaction of the snapshot

  arrange();
  snapshot = FrameSnapshotTake(*p2);
  Show(*p2, kStandId);
  SubObject& a = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  SubObject& c = ObjectAdd(*p2, kCompanionId, 290, 0, -1);
  ObjectVsObjectAttack(*context, *p1, *p2, IndexOf(*p1, a), IndexOf(*p2, c));
  EXPECT_EQ(p2->action, 51);  // the standing reaction of the live frame

  // Armour of the live frame absorbs with a short tint.
  arrange();
  // Armour goes on the live stand frame only; the crouch snapshot in arrange carries no armour.
  FrameSet(*p2, kStandId, Body(kFrameStanding | kFrameArmour));
  Show(*p2, kStandId);
  SubObject& d = ObjectAdd(*p1, kObjectId, 240, 0, 1);
  SubObject& e = ObjectAdd(*p2, kCompanionId, 290, 0, -1);
  ObjectVsObjectAttack(*context, *p1, *p2, IndexOf(*p1, d), IndexOf(*p2, e));
  EXPECT_EQ(p2->action, kStandId);
  EXPECT_EQ(p2->life, 9000);
  EXPECT_EQ(p2->tintColour, 223);
  EXPECT_EQ(p2->tintFrames, 2);
  // An absorbed passed-on strike leaves both striker results at 0.
  EXPECT_EQ(d.hitResult, 0);
  EXPECT_EQ(p1->hitResult, 0);
}

TEST_F(ObjectAttackTest, InTheResolution) {
  // A punch through a companion that lets it pass reaches the body too: the
  // owner is hurt twice in the tick.
  FrameSet(*p1, kAttackId, Attack());
  Show(*p1, kAttackId);
  p1->hitsLeft = 1;
  // At 290 player 2's body covers 270..310; the companion at 280 covers 260..300, and the punch
  // reaches 240..300, so it meets both.
  p2->x = 290;
  FrameSet(*p2, kCompanionId, Target(kFrameSpecialContact | kFrameGuardCapable));
  SubObject& companion = ObjectAdd(*p2, kCompanionId, 280, 0, -1);
  HitResolve(*context, *p1, *p2);
  EXPECT_EQ(companion.hitResult, 5);
  EXPECT_EQ(p1->hitResult, 3);
  EXPECT_EQ(p1->comboHits, 2);
  // Two 1000-damage hits in one tick bring the life below 9000.
  EXPECT_LT(p2->life, 9000);

  // A punch on a plain projectile is spent on it: the body behind is safe.
  Fresh();
  FrameSet(*p1, kAttackId, Attack());
  Show(*p1, kAttackId);
  // Two hits, so one is still left after the projectile takes the first, yet player 2's life stays
  // whole.
  p1->hitsLeft = 2;
  p2->x = 290;
  FrameSet(*p2, kObjectId, Target(0));
  SubObject& projectile = ObjectAdd(*p2, kObjectId, 280, 0, -1);
  HitResolve(*context, *p1, *p2);
  EXPECT_EQ(projectile.hitResult, 5);
  EXPECT_EQ(p1->hitResult, 5);
  EXPECT_EQ(p1->hitsLeft, 1);
  EXPECT_EQ(p2->life, 9999);

  // Two sub-objects striking each other: player 1's strikes first, and the
  // struck one, now marked, strikes no more.
  Fresh();
  FrameRecord both = Shot();
  both.hurtBoxes[0] = Box{0, 0, 40, 80};
  FrameSet(*p1, kObjectId, both);
  FrameSet(*p2, kObjectId, both);
  // At y -100 the hurt boxes cover -180..-100 and the attack boxes -170..-150, above the bodies'
  // -80..0, so only the two sub-objects can meet.
  SubObject& a = ObjectAdd(*p1, kObjectId, 240, -100, 1);   // reaches 240..300, hurt 220..260
  SubObject& b = ObjectAdd(*p2, kObjectId, 280, -100, -1);  // reaches 220..280, hurt 260..300
  HitResolve(*context, *p1, *p2);
  EXPECT_EQ(a.hitResult, 5);
  EXPECT_EQ(a.hitsLeft, 0);
  EXPECT_EQ(b.hitResult, 5);
  EXPECT_EQ(b.hitsLeft, 1);
  // Only the first strike lands, so there is a single spark.
  EXPECT_EQ(Sparks().size(), 1u);
}

}  // namespace
