// The states below 200 and the sub-objects 495..499 that every class has:
// movement, jumps, the hit reactions, being held, guards, recoveries,
// bursts, dashes, heat release and just guards. Frame counts cover every
// frame the shared action machine steps or jumps to (the take-off frame 2 of
// the jumps, the get-up timer of 99, the 98 that a throw's tumble enters at
// frame 2, the frames 12 of the power burst and 7 of the hop back...).
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "korvantis_data/character.h"

namespace datagen {
namespace {

using namespace datakit;
using PoseAt = std::function<Pose(int frame, int count)>;

constexpr int kFree = ff::kStanding | ff::kCancel | ff::kGuard;
constexpr int kLowFree = ff::kCrouching | ff::kCancel | ff::kGuard;
constexpr int kAirFree = ff::kCancel | ff::kGuard;

std::vector<FrameDef> Frames(int count, int duration, int flags, const PoseAt& pose) {
  std::vector<FrameDef> frames;
  for (int i = 0; i < count; ++i) {
    FrameDef f;
    f.duration = duration;
    f.pose = pose(i, count);
    f.flags = flags;
    frames.push_back(f);
  }
  return frames;
}

double T(int i, int n) { return n <= 1 ? 0.0 : static_cast<double>(i) / (n - 1); }

// A push that throws the opponent off: bursts and the heat release.
Attack Repel(int damage) {
  Attack a;
  a.damage = damage;
  a.attackFlags = af::kMid | af::kHeavy | af::kUnguardable;
  a.airReaction = 59;
  a.hitReaction = 59;
  a.knockbackX = -220;
  a.knockbackY = -260;
  a.juggleWindow = 40;
  a.sparkType = 9;
  a.hitSound = 4;
  a.attackerHitStop = 12;
  a.defenderHitStop = 18;
  a.prorationFactor = 850;
  return a;
}

void Attacking(std::vector<FrameDef>& frames, int from, int to, const Attack& attack) {
  for (int i = from; i <= to && i < static_cast<int>(frames.size()); ++i) {
    frames[static_cast<size_t>(i)].attacking = true;
    frames[static_cast<size_t>(i)].attack = attack;
  }
}

void Movement(CharacterBuilder& b) {
  b.Sequence(0, 0, 0, Frames(4, 8, kFree, [](int i, int) { return poses::Stand(i == 1 || i == 2 ? 1.5 : 0); }));
  // Footstep voices at frames 2 and 6.
  b.Sequence(1, 0, 0, Frames(8, 4, kFree, [](int i, int n) { return poses::Walk(static_cast<double>(i) / n); }));
  b.Sequence(2, 0, 0, Frames(8, 4, kFree, [](int i, int n) { return poses::Walk(1.0 - static_cast<double>(i) / n); }));
  b.Sequence(3, 0, 0, Frames(2, 8, kLowFree, [](int, int) { return poses::Crouch(); }));
  // Jumps: two frames crouching, the take-off at frame 2, then the air
  // frames; they land from frame 3 on.
  for (int id : {4, 5, 6, 10, 11, 12}) {
    std::vector<FrameDef> f = Frames(6, 6, kAirFree, [](int i, int) {
      return i < 2 ? poses::Crouch() : poses::Air(i == 2 ? 0.0 : 0.3 + 0.15 * (i - 3));
    });
    f[0].duration = f[1].duration = 2;
    f[0].flags = f[1].flags = ff::kStanding | ff::kGuard;
    f[2].duration = 3;
    b.Sequence(id, 0, 0, f, "JUMP");
  }
  b.Sequence(7, 0, 0, Frames(2, 2, kFree, [](int i, int) { return i == 0 ? poses::Crouch() : poses::Stand(); }));
  b.Sequence(8, 0, 0, Frames(2, 2, kLowFree, [](int i, int) { return i == 0 ? poses::Stand() : poses::Crouch(); }));
  b.Sequence(9, 0, 0, Frames(2, 6, kAirFree, [](int i, int) { return poses::Air(0.2 + 0.2 * i); }));
  b.Sequence(13, 0, 0, Frames(2, 2, ff::kStanding | ff::kGuard, [](int, int) { return poses::Crouch(); }));
  // Air jumps flip once, then fall; they too land from frame 3 on.
  for (int id : {14, 15, 16}) {
    b.Sequence(
        id, 0, 0,
        Frames(5, 4, kAirFree, [](int i, int) { return i < 3 ? poses::Tumble(-90.0 * (i + 1)) : poses::Air(0.3); }),
        "AIR JUMP");
  }
  // The loser's result pose: two falling frames that alternate, the landing
  // at frame 2, a last frame that holds.
  b.Sequence(47, 0, 0,
             {Still(4, poses::Tumble(40)), Still(4, poses::Tumble(100)), Still(6, poses::Crouch()),
              Still(8, poses::Hurt(1.0, true))});
}

void Plates(CharacterBuilder& b) {
  const ClassInfo& info = b.info();
  std::string name = info.dataName;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // 45: the plate under the gauge panel's edge, at (1, 40) and mirrored at
  // the right edge.
  {
    Image p(72, 11, ink::kKey);
    RectFill(p, {1, 0, 71, 11}, static_cast<uint8_t>(ink::kMain + 2));
    RectFrame(p, {1, 0, 71, 11}, ink::kWhite);
    Label(p, {2, 1, 69, 9}, name, ink::kWhite, -1, 1);
    b.PictureSequence(45, p, 0, 0);
  }
  // 48: the plate behind the life bar, seen through the panel's window.
  {
    Image p(144, 14, ink::kKey);
    RectFill(p, {1, 0, 143, 14}, static_cast<uint8_t>(ink::kMain + 1));
    RectFrame(p, {1, 0, 143, 14}, static_cast<uint8_t>(ink::kAccent + 4));
    b.PictureSequence(48, p, 0, 0);
  }
  // 49: the marker shown when the character is below the view, anchored on
  // its bottom row.
  {
    Image p(24, 16, ink::kKey);
    RectFill(p, {1, 0, 23, 12}, static_cast<uint8_t>(ink::kMain + 5));
    Label(p, {1, 0, 23, 12}, name.substr(0, 3), ink::kBlack, -1, 1);
    for (int k = 0; k < 4; ++k) RectFill(p, {12 - k, 12 + k, 2 * k + 1, 1}, ink::kWhite);
    b.PictureSequence(49, p, 12, 15);
  }
  // 43, 44, 46: overlay pictures the class may use.
  for (int id : {43, 44, 46}) {
    Image p(32, 16, ink::kKey);
    RectFrame(p, {1, 1, 31, 15}, static_cast<uint8_t>(ink::kAccent + 3));
    Label(p, {1, 1, 31, 15}, std::to_string(id), ink::kWhite, -1, 1);
    b.PictureSequence(id, p, 16, 8);
  }
}

void Reactions(CharacterBuilder& b) {
  // Standing (50..55), crouching (56..58): plain, the lean by strength.
  for (int id = 50; id <= 58; ++id) {
    bool crouching = id >= 56;
    double lean = ((id - 50) % 3 + 1) / 3.0;
    b.Sequence(id, 0, 9,
               Frames(4, 3, crouching ? ff::kCrouching : ff::kStanding,
                      [=](int i, int n) { return poses::Hurt(lean * (1.0 - 0.5 * T(i, n)), crouching); }),
               "HURT");
  }
  // Knock-downs: the hit, rising (frame 1), falling (frames 2 and 3, which
  // loop until the landing).
  for (int id : {59, 60, 61, 62, 63, 64, 65, 66, 67, 71}) {
    b.Sequence(id, 0, 9,
               Frames(4, 4, 0, [](int i, int) { return i == 0 ? poses::Hurt(1.0) : poses::Tumble(30.0 + 25.0 * i); }),
               "FALL");
  }
  for (int id : {68, 69})
    b.Sequence(id, 0, 9, Frames(3, 3, 0, [](int i, int) { return poses::Tumble(60.0 * i + 40); }), "FALL");
  b.Sequence(70, 0, 9, Frames(4, 4, 0, [](int i, int) { return poses::Tumble(-40.0 + 40.0 * i); }));
  for (int id : {72, 73, 75, 76}) {
    b.Sequence(id, 0, 9, Frames(3, 4, ff::kStanding, [](int i, int n) { return poses::Hurt(1.0 - 0.4 * T(i, n)); }),
               "HURT");
  }
  for (int id : {74, 77}) {
    b.Sequence(id, 0, 9,
               Frames(3, 4, ff::kCrouching, [](int i, int n) { return poses::Hurt(1.0 - 0.4 * T(i, n), true); }),
               "HURT");
  }
  // The thrown tumble lands only on frame 1 and holds its last frame: frame
  // 1 lasts 120 ticks, longer than any flight a throw or launch gives it
  // (yalde's ground throw, -1.5 from the ground, is down in about 95), so
  // the thrown one comes down on it instead of lying in frame 2 for ever.
  {
    std::vector<FrameDef> f = Frames(3, 4, 0, [](int i, int) { return poses::Tumble(20.0 + 30.0 * i); });
    f[1].duration = 40;
    b.Sequence(81, 0, 9, f);
  }
  // The spin: frames 0..3 turn (repeated by the class), 4 launches, 5 and 6
  // fall; the last two loop, so the launch frame never comes round again.
  b.Sequence(82, 0, 9, Frames(7, 3, 0, [](int i, int) {
               return i < 4 ? poses::Tumble(90.0 * i) : poses::Tumble(60.0 + 20.0 * (i - 4));
             }));
  // The crumple hops on frame 0 and comes down (about 75 ticks) before it
  // ends; then the knees, the skid from frame 2.
  for (int id : {83, 84}) {
    std::vector<FrameDef> f = Frames(4, 4, 0, [](int i, int) {
      return i == 0 ? poses::Tumble(30) : i == 1 ? poses::Crouch() : poses::Hurt(0.5, i == 2);
    });
    f[0].duration = 26;
    b.Sequence(id, 0, 9, f, "BURST");
  }
  // 85 flies on its knockback and lands at any frame: its first frame lasts.
  for (int id : {85, 86, 87}) {
    std::vector<FrameDef> f = Frames(3, 4, 0, [](int i, int) { return poses::Tumble(40.0 + 20 * i); });
    if (id == 85) f[0].duration = 30;
    b.Sequence(id, 0, 9, f, "FALL");
  }
  // Reactions no class body names: a plain hurt pose, for frame data that
  // names them.
  for (int id : {78, 79, 80, 88, 89, 90, 91, 92, 93, 94, 95}) {
    b.Sequence(id, 0, 9, Frames(3, 4, ff::kStanding, [](int i, int) { return poses::Hurt(0.8 - 0.2 * i); }), "HURT");
  }
  // Getting up: from lying to standing; throw-immune and out of reach.
  b.Sequence(96, 0, 9,
             Frames(4, 4, ff::kInvulnerable | ff::kThrowImmune, [](int i, int n) { return poses::GetUp(T(i, n)); }));
  // Hitting the ground: the bounce; a throw's tumble enters 98 at frame 2.
  for (int id : {97, 98}) {
    b.Sequence(id, 0, 9,
               Frames(4, 3, ff::kInvulnerable,
                      [](int i, int) {
                        return i < 2 ? poses::Turned(poses::Lying(), -10.0 * (2 - i), 4.0 * (2 - i)) : poses::Lying();
                      }),
               "DOWN");
  }
  // Lying: frame 0 lasts past the 99 ticks after which a living character
  // gets up at once.
  b.Sequence(99, 0, 9, {Still(36, poses::Lying(), ff::kInvulnerable), Still(4, poses::Lying(), ff::kInvulnerable)},
             "DOWN");
}

void Held(CharacterBuilder& b) {
  // Held and thrown, placed by the thrower: turned a little more for each id.
  for (int id = 100; id <= 149; ++id) {
    double angle = -30.0 + 15.0 * (id % 12);
    b.Sequence(id, 0, 9, Frames(2, 6, ff::kThrowImmune, [=](int i, int) { return poses::Held(angle + 10.0 * i); }),
               "HELD");
  }
}

void Guards(CharacterBuilder& b) {
  for (int id = 150; id <= 155; ++id) {
    bool crouching = id >= 153;
    b.Sequence(id, 0, 9,
               Frames(3, 4, (crouching ? ff::kCrouching : ff::kStanding) | ff::kGuard,
                      [=](int, int) { return poses::Guard(crouching); }),
               "GUARD");
  }
  b.Sequence(156, 0, 9, Frames(3, 4, ff::kGuard, [](int, int) { return poses::AirGuard(); }));
  for (int id : {157, 158}) {
    std::vector<FrameDef> f = Frames(4, 4, ff::kGuard, [](int i, int) { return poses::Tumble(-90.0 * (i + 1)); });
    f[0].flags = f[1].flags = ff::kInvulnerable;
    b.Sequence(id, 0, 0, f, "RECOVER");
  }
  // Bursts push the opponent away.
  {
    std::vector<FrameDef> f = Frames(4, 4, ff::kInvulnerable, [](int i, int n) { return poses::Charge(T(i, n)); });
    Attacking(f, 0, 1, Repel(100));
    b.Sequence(161, 4, 5, f);
  }
  {
    // The power burst rises at frame 2, bursts at frame 3 and sets its fall
    // at frame 12; the last two loop.
    std::vector<FrameDef> f = Frames(14, 3, ff::kInvulnerable, [](int i, int) {
      return i < 3 ? poses::Crouch() : poses::Charge(i < 8 ? 1.0 : 0.5);
    });
    Attacking(f, 2, 5, Repel(300));
    b.Sequence(162, 4, 5, f);
  }
  // Dashes: the hover starts at frame 1; the last two frames loop.
  for (int id : {163, 165}) {
    b.Sequence(
        id, 1, 1,
        Frames(id == 163 ? 5 : 4, 4, ff::kCancel | ff::kGuard, [](int i, int n) { return poses::Dash(T(i, n)); }),
        "DASH");
  }
  // The run's brake: the run's speed wears off in it, and any move may cut
  // it short (a normal out of it slides on).
  b.Sequence(178, 0, 0, Frames(2, 12, kFree, [](int, int) { return poses::Dash(0.8); }), "DASH");
  for (int id : {164, 166}) {
    std::vector<FrameDef> f = Frames(id == 164 ? 5 : 4, 4, ff::kCancel,
                                     [](int i, int) { return poses::Turned(poses::Air(0.3), 15.0 + 5.0 * i); });
    f[0].flags |= ff::kInvulnerable;
    b.Sequence(id, 1, 1, f, "BACK DASH");
  }
  // Heat release: the flash at frame 1, the ring at frame 2.
  for (int id : {167, 171}) {
    std::vector<FrameDef> f =
        Frames(id == 167 ? 6 : 5, 4, ff::kInvulnerable, [](int i, int n) { return poses::Charge(T(i, n)); });
    Attacking(f, 1, 2, Repel(200));
    b.Sequence(id, 4, 5, f, "HEAT");
  }
  // Just guards may be answered at once.
  b.Sequence(168, 0, 0,
             Frames(3, 3, ff::kStanding | ff::kCancel | ff::kGuard, [](int, int) { return poses::Guard(); }));
  b.Sequence(169, 0, 0,
             Frames(3, 3, ff::kCrouching | ff::kCancel | ff::kGuard, [](int, int) { return poses::Guard(true); }));
  // The air just guard outlasts the opponent's 60-tick freeze, after which
  // it takes its velocity back.
  {
    std::vector<FrameDef> f = Frames(3, 3, ff::kCancel | ff::kGuard, [](int, int) { return poses::AirGuard(); });
    f[0].duration = 24;
    b.Sequence(170, 0, 0, f);
  }
  // The hop back: airborne from frame 1 for about 72 ticks, which frames 1
  // to 6 outlast; the landing jumps to frame 7.
  {
    std::vector<FrameDef> f = Frames(9, 3, ff::kGuard, [](int i, int) {
      return i == 0 || i >= 7 ? poses::Crouch() : poses::Turned(poses::Air(0.4), 10.0);
    });
    for (int i = 1; i <= 6; ++i) f[static_cast<size_t>(i)].duration = 5;
    b.Sequence(180, 0, 0, f);
  }
}

}  // namespace

void CommonStates(CharacterBuilder& builder) {
  Movement(builder);
  Plates(builder);
  Reactions(builder);
  Held(builder);
  Guards(builder);
}

void CommonObjects(CharacterBuilder& b) {
  auto frames = [](int n, int duration, Shape shape, int size) {
    std::vector<ObjectFrameDef> v;
    for (int i = 0; i < n; ++i) {
      ObjectFrameDef f;
      f.duration = duration;
      f.shape = shape;
      f.size = size;
      f.phase = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
      v.push_back(f);
    }
    return v;
  };
  // 495: the mark shown at a fixed screen point during reaction 87.
  b.ObjectSequence(495, 0, frames(3, 6, Shape::Mark, 20));
  // 496: the debris that waits (frames 0 and 1) and bursts into 497 and 498.
  b.ObjectSequence(496, 0, frames(3, 3, Shape::Chunk, 16));
  b.ObjectSequence(497, 0, frames(4, 3, Shape::Chunk, 10));
  b.ObjectSequence(498, 0, frames(4, 3, Shape::Chunk, 8));
  // 499: the flash that follows the character through reaction 81.
  b.ObjectSequence(499, 0, frames(6, 2, Shape::Spark, 40));
}

}  // namespace datagen
