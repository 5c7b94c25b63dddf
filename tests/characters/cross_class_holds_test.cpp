// Every built class's grabs (throws, command grabs, holds and grab supers,
// as its profile lists them) against every built class as the one held, on
// the placeholder data and the battle scene: the thrower's keys go through
// the input step and its move selection, and the held class runs the held
// poses with its own action machine. Each grab is fought out three ways:
// to its own end, with the thrower struck out of its hold part-way, and
// with the thrower knocked out part-way. Whichever way, the opponent must
// come out of its held pose, stay on the stage, and be open to a knock-out
// again afterwards. Left part-way, the hold takes with it what it put on
// the opponent for its own length: within a tick or two of the let-go the
// opponent is frozen no longer than an ordinary blow freezes it, moves
// again, and nothing keeps it from a knock-out. A sub-object of the
// thrower's that holds the opponent (a catching shot, a carrier) holds it
// as the thrower's move would. Welta's secret super, which holds the
// opponent without a grab, is a row of its own, left at each of its stages.
//
// A class joins by being built: one test case per class throws every built
// class, its rows read from its profile. Each grab runs to its end on every
// class; struck and knocked out, it is left on itself and on the class
// listed after it, which keeps the table's cost growing with the classes
// rather than with their square. Before a release, or after a change of
// the shared layer, leave every grab every way on every class:
//
//   KORVANTIS_HOLDS=all korvantis_tests --gtest_filter='*CrossClassHolds*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "character/character_common.h"
#include "characters/class_registry.h"
#include "support/class_battle.h"

namespace {

// Frames (three ticks each) a grab may take from its first key to the catch,
// and from the catch to the opponent's release: the longest holds (the
// lifts and stomps of the grab supers) stay well inside.
constexpr int kCatchLimit = 150;
constexpr int kReleaseLimit = 1200;

// Ticks a thrower out of its move may take to let the opponent go: the
// thrower's own step drops it on its next tick.
constexpr int kLetGoTicks = 2;

// The longest an ordinary blow freezes the one it strikes: the data's
// attacks stop it at most 60 ticks.
constexpr int16_t kOrdinaryStop = 60;

// Frames within which an opponent no longer frozen shows its sequence
// going on.
constexpr int kMovesWithin = 4;

// The stage darkens for a moment with a blow's flash, no longer.
constexpr int32_t kFlashDarken = 3;

bool Held(const CharacterBase& c) { return c.action >= kActionHeldFirst && c.action < kActionGuardFirst; }

// The thrower still has hold of the opponent: in a move, or free while a
// sub-object of its own (a catching shot, a carrier) holds it.
bool Holding(const CharacterBase& thrower) {
  if (thrower.action >= kActionAttackFirst) return true;
  const auto* common = dynamic_cast<const CharacterCommon*>(&thrower);
  return common != nullptr && common->OpponentHeldByObject();
}

// How the hold is left.
enum class Ending { OwnEnd, Struck, KnockedOut };

const char* EndingName(Ending e) {
  switch (e) {
    case Ending::OwnEnd: return "to its end";
    case Ending::Struck: return "the thrower struck out of it";
    case Ending::KnockedOut: return "the thrower knocked out in it";
  }
  return "";
}

// The first frame on which the grab reaches out, as the thrower's profile
// has it (0 when it names none).
uint16_t ReachFrame(const CharacterBase& thrower, uint16_t id) {
  for (const BuiltClass& built : BuiltClasses()) {
    if (thrower.DataName() != built.profile->dataName) continue;
    for (const SequenceNeed& need : built.profile->sequences) {
      if (need.id == id && (need.strike == StrikeKind::Throw || need.strike == StrikeKind::AirThrow))
        return need.strikeFrom;
    }
  }
  return 0;
}

class HoldsTable : public ClassBattleTest {
 protected:
  CharacterBase& P(int side) { return *slots[side]; }

  // Both fighters on the stage and on a frame of their sequences. A slam
  // into the wall puts the one slammed on the wall itself, x 0 or 640,
  // where it stays through its hit-stop before the walls push it in.
  void OnStage(int frame) {
    for (CharacterBase* c : slots) {
      ASSERT_LT(c->frame, c->FrameCount(c->action)) << "action " << c->action << " at frame " << frame;
      ASSERT_GE(c->x, 0) << "action " << c->action << " at frame " << frame;
      ASSERT_LE(c->x, 640) << "action " << c->action << " at frame " << frame;
    }
  }

  // Keys off until a round is being fought, then both fighters as a new
  // fight starts them (whatever the last grab left of their own meters and
  // modes), in the grab's situation. The match never ends: no round is
  // counted won.
  void Prepare(const ScriptedMove& g) {
    // After a knock-out the loser falls, lies and gets up before the next
    // round is called.
    for (int i = 0; i < 4000 && !Fighting(); ++i) FrameHeld();
    ASSERT_TRUE(Fighting()) << "no round to fight";
    for (int side = 0; side < 2; ++side) {
      CharacterBase& c = P(side);
      c.FightReset();
      // A fight's reset leaves the guard against throws to run out.
      c.throwImmune = 0;
      c.x = side == 0 ? 240 : 240 + g.gap;
      c.FacingUpdate();
    }
    P(0).power = g.power;
    P(0).heat = g.heat;
    P(0).life = g.life;
    // A frame of nothing for the camera to take the new places.
    FrameHeld();
  }

  // A blow that lands on the thrower as the hit resolution would land it.
  void Strike(bool knockOut) {
    CharacterBase& t = P(0);
    t.action = knockOut || t.y < 0 ? 59 : 50;
    t.SequenceRestart();
    t.knockbackX = -2.0;
    t.knockbackY = -4.0;
    t.hitStop = 8;
    t.life = knockOut ? 0 : static_cast<int16_t>(std::max(1, t.life - 800));
  }

  struct Outcome {
    int caught = -1;    // the frame the opponent was first held
    int released = -1;  // the frame it was last held
  };

  // The opponent's sequence goes on within a few frames: nothing freezes
  // it any more.
  void ExpectMovesAgain() {
    const CharacterBase& o = P(1);
    const uint16_t action = o.action;
    const uint16_t frame = o.frame;
    const auto timer = o.frameTimer;
    const double x = o.x;
    const double y = o.y;
    bool moved = false;
    for (int i = 0; i < kMovesWithin && !moved; ++i) {
      FrameHeld();
      moved = o.action != action || o.frame != frame || o.frameTimer != timer || o.x != x || o.y != y;
    }
    EXPECT_TRUE(moved) << "the opponent stays frozen in " << action << " frame " << frame << " at (" << x << ", " << y
                       << ") v (" << o.vx << ", " << o.vy << ") (hitStop " << o.hitStop << ", the thrower's freeze "
                       << P(0).freezeOpponent << ")";
  }

  // Tick by tick, from the moment the thrower is out of every move (its
  // hold over, struck or knocked out of it) and no sub-object of its own
  // holds the opponent: the opponent let go within a tick or two, and any
  // guard against a knock-out left on it running out. A hold left
  // part-way (`leftEarly`) leaves no guard at all, and no freeze longer
  // than an ordinary blow's.
  // The ticks are those the thrower's step has its turn on: in its
  // hit-stop, or frozen by the opponent, it lets go of nothing yet (the
  // tick its hit-stop runs out on counts, though its step waits for the
  // next); while either freezes the other, timers stand still. The first
  // fault is reported, with the tick it was seen on.
  void LooseWatch(bool leftEarly) {
    scene->onTick = [this, leftEarly, out = 0, tick = 0, reported = false, guard = int16_t{0}]() mutable {
      ++tick;
      const int16_t before = guard;
      guard = P(1).noKoTimer;
      if (Holding(P(0))) {
        out = 0;
        return;
      }
      if (P(0).hitStop != 0 || P(1).freezeOpponent != 0 || P(0).freezeOpponent != 0) return;
      if (++out <= kLetGoTicks || reported) return;
      const CharacterBase& o = P(1);
      if (Held(o)) {
        ADD_FAILURE() << "the opponent is still held in " << o.action << " " << out
                      << " ticks after the thrower left its move (in " << P(0).action << "), at tick " << tick;
        reported = true;
      } else if (leftEarly && o.noKoTimer != 0) {
        ADD_FAILURE() << "the opponent is still kept from a knock-out (" << o.noKoTimer << ") " << out
                      << " ticks after the thrower was taken out of its move (in " << P(0).action << "), at tick "
                      << tick;
        reported = true;
      } else if (leftEarly && o.hitStop > kOrdinaryStop) {
        ADD_FAILURE() << "the opponent is still frozen (hitStop " << o.hitStop << ") " << out
                      << " ticks after the thrower was taken out of its move (in " << P(0).action << "), at tick "
                      << tick;
        reported = true;
      } else if (o.noKoTimer < 0 || (o.noKoTimer > 0 && o.noKoTimer >= before)) {
        // A guard the hold left behind runs out by itself, a tick at a
        // time; one below 0 never would.
        ADD_FAILURE() << "the opponent's guard against a knock-out is " << o.noKoTimer << " " << out
                      << " ticks after the thrower left its move (in " << P(0).action << "), at tick " << tick;
        reported = true;
      }
    };
  }

  // One grab of player 1 on player 2, left the given way `strikeAt` frames
  // after the catch. Failures name the grab, the classes and the ending.
  Outcome Throw(const ScriptedMove& g, Ending ending, int strikeAt) {
    Outcome out;
    Prepare(g);
    if (HasFatalFailure()) return out;
    LooseWatch(ending != Ending::OwnEnd);
    struct Unwatch {
      SpyBattle& scene;
      ~Unwatch() { scene.onTick = nullptr; }
    } unwatch{*scene};
    const std::vector<Hold> keys = ScriptParse(g.keys);
    const std::vector<Hold> answer = ScriptParse(g.opponentKeys);
    const size_t scripted = std::max(keys.size(), answer.size());
    const int limit = static_cast<int>(scripted) + kCatchLimit + kReleaseLimit;
    const uint16_t reach = ReachFrame(*slots[0], g.id);
    bool lifted = false;
    for (int f = 0; f < limit; ++f) {
      const bool scripting = static_cast<size_t>(f) < scripted;
      // An air throw wants the opponent up there as its button goes down; a
      // catch started from the ground meets it at its first grabbing frame.
      const bool lastKey = static_cast<size_t>(f) + 1 == keys.size();
      if (g.opponentAirborne && !lifted &&
          ((lastKey && P(0).y < 0) || (P(0).action == g.id && P(0).frame >= reach))) {
        lifted = true;
      }
      // Until the grab reaches it, the opponent hangs where the grab looks
      // for it, whatever the two arcs would make of the meeting: a rising
      // catch and a falling jump pass each other on some classes' boxes and
      // meet on others', and the catch is not what is tested here.
      if (lifted && out.caught < 0 && (P(0).action == g.id || lastKey)) {
        // The opponent up in the air beside the thrower, as if it had
        // jumped there.
        CharacterBase& o = P(1);
        if (o.action != kActionJumpUp) {
          o.action = kActionJumpUp;
          o.SequenceRestart();
          o.frame = 3;
        }
        o.x = P(0).x + g.gap * P(0).facing;
        o.y = std::min(-1.0, P(0).y - g.opponentAbove);
        o.vx = o.vy = o.ay = 0;
      }
      const Hold h1 = static_cast<size_t>(f) < keys.size() ? keys[f] : Hold{};
      const Hold h2 = static_cast<size_t>(f) < answer.size() ? answer[f] : Hold{};
      FrameHeld(h1, h2, f % 16 == 0);
      OnStage(f);
      if (HasFatalFailure()) return out;
      if (Held(P(1)) || (g.holdId != 0 && P(0).action == g.holdId)) {
        if (out.caught < 0) out.caught = f;
        out.released = f;
      }
      if (out.caught < 0) {
        if (!scripting && f > static_cast<int>(scripted) + kCatchLimit) break;
        continue;
      }
      if (ending != Ending::OwnEnd && f == out.caught + strikeAt) Strike(ending == Ending::KnockedOut);
      // The opponent free again for a while and the thrower's move over:
      // the grab is done with.
      if (f >= out.released + 30 && !Holding(P(0))) break;
    }
    if (out.caught < 0) {
      ADD_FAILURE() << "the grab never took hold";
      return out;
    }
    EXPECT_FALSE(Held(P(1))) << "the opponent was never let go: in " << P(1).action;
    EXPECT_FALSE(Holding(P(0))) << "the thrower never came out of its move (in " << P(0).action
                                << "), or a sub-object of its own never let go";
    if (HasFailure()) return out;

    // Open to a knock-out: nothing keeps its life from counting for good. A
    // move's guard that runs out by itself (a throw's lasts a good part of a
    // round) is left to run out. A knock-out freezes the fight for a moment
    // first.
    for (int i = 0; i < 600 && (P(0).freezeOpponent > 0 || P(1).freezeOpponent > 0); ++i) FrameHeld();
    // A thrower knocked out has lost the round, and the next one starts both
    // afresh.
    if (!Fighting()) return out;
    const int16_t guard = P(1).noKoTimer;
    if (ending != Ending::OwnEnd) {
      // Nothing of the hold is left on it.
      EXPECT_EQ(guard, 0) << "the opponent is still kept from a knock-out";
      ExpectMovesAgain();
      return out;
    }
    EXPECT_GE(guard, 0) << "the opponent can never be knocked out again";
    if (guard > 0) {
      FrameHeld();
      EXPECT_LT(P(1).noKoTimer, guard) << "the opponent's guard against a knock-out never runs out";
    }
    return out;
  }
};

class CrossClassHolds : public HoldsTable, public ::testing::WithParamInterface<size_t> {};

TEST_P(CrossClassHolds, EveryGrabLetsEveryClassGo) {
  const BuiltClass& thrower = BuiltClasses()[GetParam()];
  if (thrower.profile->grabs.empty()) GTEST_SKIP() << thrower.profile->dataName << " has no grab";
  const char* every = std::getenv("KORVANTIS_HOLDS");
  const bool allEndings = every != nullptr && std::string(every) == "all";
  const std::span<const BuiltClass> built = BuiltClasses();
  for (size_t h = 0; h < built.size(); ++h) {
    const BuiltClass& held = built[h];
    const bool leftEarly = allEndings || h == GetParam() || h == (GetParam() + 1) % built.size();
    ClassFighters(*thrower.profile, *held.profile);
    SceneMake();
    UntilFightStarts();
    if (HasFatalFailure()) return;
    for (const ScriptedMove& g : thrower.profile->grabs) {
      int lasted = 0;
      for (Ending ending : {Ending::OwnEnd, Ending::Struck, Ending::KnockedOut}) {
        if (ending != Ending::OwnEnd && !leftEarly) break;
        SCOPED_TRACE(std::string(thrower.profile->dataName) + " " + std::to_string(g.id) + " by \"" + g.keys +
                     "\" on " + held.profile->dataName + ", " + EndingName(ending));
        // Struck a third of the way into the hold, knocked out two thirds in.
        const int strikeAt = ending == Ending::Struck ? lasted / 3 : 2 * lasted / 3;
        const Outcome out = Throw(g, ending, std::max(1, strikeAt));
        if (HasFatalFailure()) return;
        if (out.caught < 0) break;
        if (ending == Ending::OwnEnd) lasted = out.released - out.caught;
      }
    }
  }
}

// Welta's secret super holds the opponent without a grab: frozen by its
// blows, beyond a knock-out from frame 32, held in place with the stage dark
// and the other sub-objects hidden from frame 44, frozen again by its last
// blow at 54. Struck out of it at each stage, welta lets go of all of it at
// once: the opponent moves again and can be knocked out, the sub-objects
// show and the stage is lit.
class CrossClassHoldsSecret : public HoldsTable {};

TEST_F(CrossClassHoldsSecret, WeltaStruckOutOfItsSecretSuperLetsTheOpponentGo) {
  const BuiltClass* welta = nullptr;
  for (const BuiltClass& built : BuiltClasses()) {
    if (std::string(built.profile->dataName) == "welta") welta = &built;
  }
  if (welta == nullptr) GTEST_SKIP() << "welta is not built";
  ClassFighters(*welta->profile, *welta->profile);
  SceneMake();
  UntilFightStarts();
  if (HasFatalFailure()) return;
  // The secret motion at full power and full life, close enough for the
  // early blows to land.
  const ScriptedMove secret{.id = 309, .keys = "5 2 5 2 5 2 5 c", .gap = 60, .power = 3000};
  // What the move has put on the opponent by each stage: its blows' freeze
  // and the guard against a knock-out, the hold in place with the other
  // sub-objects hidden, the last blow's freeze.
  struct Stage {
    uint16_t frame;
    const char* what;
    bool frozen;
    bool heldInPlace;
  } stages[] = {
      {33, "frozen by the early blows, kept from a knock-out", true, false},
      {45, "held in place, the sub-objects hidden", false, true},
      {54, "frozen by the last blow", true, true},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(std::string("welta 309 struck at frame ") + std::to_string(stage.frame) + ", the opponent " +
                 stage.what);
    Prepare(secret);
    if (HasFatalFailure()) return;
    CharacterBase& w = P(0);
    CharacterBase& o = P(1);
    // The opponent's back to the wall; until the early blows are over,
    // welta stays where they reach it, whatever each blow's push would make
    // of the gap, and the last blow finds the opponent wherever welta's
    // rise has taken it: how the move connects is not what is tested here.
    o.x = 615;
    w.x = o.x - secret.gap;
    FrameHeld();
    // Struck as the stage's frame begins: the hold as it stands then.
    bool struck = false;
    int16_t guard = 0, stop = 0, hidden = 0, still = 0;
    scene->onTick = [&] {
      if (w.action == 309 && w.frame < 27) w.x = o.x - secret.gap;
      if (w.action == 309 && w.frame == 53) w.hitResult = kHitHit;
      if (struck || w.action != 309 || w.frame != stage.frame) return;
      guard = o.noKoTimer;
      stop = o.hitStop;
      hidden = ctx->objectHideTimer;
      still = w.freezeOpponent;
      Strike(false);
      struck = true;
    };
    struct Unwatch {
      SpyBattle& scene;
      ~Unwatch() { scene.onTick = nullptr; }
    } unwatch{*scene};
    const std::vector<Hold> keys = ScriptParse(secret.keys);
    for (int f = 0; f < static_cast<int>(keys.size()) + kReleaseLimit && !struck; ++f) {
      FrameHeld(static_cast<size_t>(f) < keys.size() ? keys[f] : Hold{});
    }
    ASSERT_TRUE(struck) << "the secret super never reached the frame (last in " << w.action << " frame " << w.frame
                        << ")";
    EXPECT_GT(guard, 0) << "the opponent was not kept from a knock-out";
    if (stage.frozen) {
      EXPECT_GT(stop, kOrdinaryStop) << "the blows did not freeze the opponent";
    }
    if (stage.heldInPlace) {
      EXPECT_GT(still, kOrdinaryStop) << "the opponent was not held in place";
    }
    if (stage.heldInPlace && !stage.frozen) {
      EXPECT_GT(hidden, 0) << "the sub-objects were not hidden";
    }
    EXPECT_EQ(o.noKoTimer, 0) << "the opponent is still kept from a knock-out";
    EXPECT_LE(o.hitStop, kOrdinaryStop) << "the opponent is still frozen";
    EXPECT_EQ(w.freezeOpponent, 0) << "the opponent is still held in place";
    EXPECT_EQ(ctx->objectHideTimer, 0) << "the other sub-objects are still hidden";
    EXPECT_LE(w.darkenFrames, kFlashDarken) << "the stage is still dark";
    ExpectMovesAgain();
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Throwers, CrossClassHolds, ::testing::Range<size_t>(0, BuiltClasses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(BuiltClasses()[info.param].profile->dataName);
                         });

}  // namespace
