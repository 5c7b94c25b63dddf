// Every built class's grabs (throws, command grabs, holds and grab supers,
// as its profile lists them) against every built class as the one held, on
// the placeholder data and the battle scene: the thrower's keys go through
// the input step and its move selection, and the held class runs the held
// poses with its own action machine. Each grab is fought out three ways:
// to its own end, with the thrower struck out of its hold part-way, and
// with the thrower knocked out part-way. Whichever way, the opponent must
// come out of its held pose, stay on the stage, and be open to a knock-out
// again afterwards. A sub-object of the thrower's that holds the opponent
// (a catching shot, a carrier) holds it as the thrower's move would.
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

class CrossClassHolds : public ClassBattleTest, public ::testing::WithParamInterface<size_t> {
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
    // A rush knocked out before its blow leaves its opponent stopped until
    // that stop runs out by itself (9999 ticks, some 3,300 frames).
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

  // Tick by tick, from the moment the thrower is out of every move (its
  // hold over, struck or knocked out of it) and no sub-object of its own
  // holds the opponent: the opponent let go within a tick or two, and any
  // guard against a knock-out left on it running out.
  // The ticks are those the thrower's step has its turn on: in its
  // hit-stop, or frozen by the opponent, it lets go of nothing yet (the
  // tick its hit-stop runs out on counts, though its step waits for the
  // next); while either freezes the other, timers stand still. The first
  // fault is reported, with the tick it was seen on.
  void LooseWatch() {
    scene->onTick = [this, out = 0, tick = 0, reported = false, guard = int16_t{0}]() mutable {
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
    LooseWatch();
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
    EXPECT_GE(guard, 0) << "the opponent can never be knocked out again";
    if (guard > 0) {
      FrameHeld();
      EXPECT_LT(P(1).noKoTimer, guard) << "the opponent's guard against a knock-out never runs out";
    }
    return out;
  }
};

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

INSTANTIATE_TEST_SUITE_P(Throwers, CrossClassHolds, ::testing::Range<size_t>(0, BuiltClasses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(BuiltClasses()[info.param].profile->dataName);
                         });

}  // namespace
