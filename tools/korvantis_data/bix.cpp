// Bix: the glide, the normals, the throws, the specials, the supers and the
// sub-objects. Each sequence is at least as long as the furthest frame bix's
// code sets or waits for (noted per move); the attack frames carry the hit
// data and an attack box at the striking limb.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "korvantis_data/attacks.h"
#include "korvantis_data/character.h"

namespace datagen {
namespace {

using PoseAt = std::function<Pose(int frame, int count)>;

struct Move {
  int id = 0;
  int rank = kNormalRank;
  int cancelLevel = kNormalCancel;
  int frames = 1;
  int duration = 3;
  int activeFrom = -1;  // frames with a live attack box
  int activeTo = -1;
  int flags = 0;        // standing, crouching or nothing in the air
  int cancelFrom = -1;  // from this frame on the move may be cancelled
  PoseAt pose;
  Attack attack;
  std::vector<int> durations;  // per frame, when they differ
};

Move M(int id, int rank, int cancelLevel, int frames, int duration, int activeFrom, int activeTo, int flags,
       int cancelFrom, PoseAt pose, Attack attack, std::vector<int> durations = {}) {
  return {id,       rank,  cancelLevel, frames,          duration, activeFrom,
          activeTo, flags, cancelFrom,  std::move(pose), attack,   std::move(durations)};
}

void Add(CharacterBuilder& b, const Move& m) {
  std::vector<FrameDef> frames;
  for (int i = 0; i < m.frames; ++i) {
    FrameDef f;
    f.duration = i < static_cast<int>(m.durations.size()) ? m.durations[static_cast<size_t>(i)] : m.duration;
    f.pose = m.pose(i, m.frames);
    f.flags = m.flags | (m.cancelFrom >= 0 && i >= m.cancelFrom ? ff::kCancel : 0);
    f.attacking = i >= m.activeFrom && i <= m.activeTo && m.activeFrom >= 0;
    f.attack = m.attack;
    if (!f.attacking) f.pose.strike = Strike::None;
    frames.push_back(f);
  }
  b.Sequence(m.id, m.rank, m.cancelLevel, frames);
}

void Normals(CharacterBuilder& b) {
  const int stand = ff::kStanding;
  const int low = ff::kCrouching;
  auto punch = [](int from, int to, double height) {
    return [=](int i, int n) { return poses::Punch(Reach(i, from, to, n), height); };
  };
  // 200: armed at frame 1, hits cleared below 3.
  Add(b,
      M(200, kNormalRank, kNormalCancel, 4, 2, 1, 2, stand, 1, punch(1, 2, 68), Hit(300, af::kMid, 0), {2, 2, 3, 3}));
  // 201: armed at 2, cleared below 4.
  Add(b, M(
             201, kNormalRank, kNormalCancel, 5, 3, 2, 3, stand, 2,
             [](int i, int n) { return poses::Kick(Reach(i, 2, 3, n), 40); }, Hit(500, af::kMid, af::kMedium)));
  // 202: armed at 1, cleared below 4.
  Add(b, M(
             202, kNormalRank, kNormalCancel, 5, 3, 1, 3, stand, 2,
             [](int i, int n) { return poses::Kick(Reach(i, 1, 3, n), 62); }, Hit(550, af::kMid, af::kMedium)));
  // 203: armed at 1, the effect at 3, cleared below 5.
  Add(b, M(203, kNormalRank, kNormalCancel, 6, 3, 1, 4, stand, 3, punch(1, 4, 72), Hit(900, af::kMid, af::kHeavy)));
  // 204, 205, 206: the crouching normals (205 must be guarded low).
  Add(b, M(204, kNormalRank, kNormalCancel, 4, 2, 1, 2, low, 1,
           [](int i, int n) { return poses::CrouchPunch(Reach(i, 1, 2, n)); }, Hit(250, af::kMid, 0), {2, 2, 3, 3}));
  Add(b, M(
             205, kNormalRank, kNormalCancel, 6, 3, 2, 4, low, 2,
             [](int i, int n) { return poses::LowKick(Reach(i, 2, 4, n)); }, Hit(450, af::kCrouching, af::kMedium)));
  {
    Attack launch = Hit(850, af::kMid, af::kHeavy);
    launch.airReaction = 60;
    Add(b, M(
               206, kNormalRank, kNormalCancel, 7, 3, 3, 5, low, 3,
               [](int i, int n) { return poses::UpperCut(Reach(i, 3, 5, n)); }, launch));
  }
  // The air normals hit standing and air guards only (overheads).
  const int over = af::kStanding | af::kAir;
  Add(b, M(
             207, kNormalRank, kNormalCancel, 4, 3, 1, 2, 0, 1,
             [](int i, int n) { return poses::AirKick(Reach(i, 1, 2, n), 0.2); }, Hit(300, over, 0)));
  Add(b, M(
             208, kNormalRank, kNormalCancel, 3, 4, 2, 2, 0, 2,
             [](int i, int n) { return poses::AirKick(Reach(i, 2, 2, n), 0.5); }, Hit(500, over, af::kMedium)));
  // 209 is also entered at frame 2 after the air throw.
  Add(b, M(
             209, kNormalRank, kNormalCancel, 6, 3, 3, 4, 0, 3,
             [](int i, int n) { return poses::AirKick(Reach(i, 3, 4, n), 1.0); }, Hit(800, over, af::kHeavy)));
  // 210: the hop, armed at 2, landing held at 4, ends at 5 and 6.
  Add(b, M(
             210, kNormalRank, kNormalCancel, 7, 3, 2, 4, stand, 5,
             [](int i, int n) { return i >= 1 && i <= 4 ? poses::AirKick(Reach(i, 2, 4, n), 0.6) : poses::Crouch(); },
             Hit(600, af::kStanding | af::kAir, af::kMedium)));
  // 211: armed at 3, cleared below 9.
  Add(b, M(211, kNormalRank, kNormalCancel, 10, 3, 3, 8, stand, 5, punch(3, 8, 60), Hit(950, af::kMid, af::kHeavy)));
  // 212: the dive loops its two frames until it lands or connects.
  Add(b, M(
             212, kNormalRank, kNormalCancel, 2, 3, 0, 1, 0, -1, [](int, int) { return poses::Dive(); },
             Hit(700, over, af::kHeavy)));
  Add(b, M(213, kNormalRank, kNormalCancel, 1, 4, -1, -1, 0, -1, [](int, int) { return poses::Tumble(-40); }, {}));
  Add(b, M(214, kNormalRank, kNormalCancel, 1, 6, -1, -1, stand, -1, [](int, int) { return poses::Crouch(); }, {}));
}

void Throws(CharacterBuilder& b) {
  const int stand = ff::kStanding;
  // 220: the grab at frame 1, the miss at frame 3. Its box is out at frame
  // 1 only: the code arms frame 2 as well but only follows a grab made at
  // frame 1, so a grab at frame 2 would leave the opponent held for good.
  Add(b, M(
             220, kNormalRank, kThrowCancel, 4, 3, 1, 1, stand, -1,
             [](int i, int n) { return poses::Grab(Reach(i, 1, 2, n)); }, Throw()));
  // 221: the opponent is carried through frames 0..4.
  Add(b, M(221, kNormalRank, kThrowCancel, 5, 5, -1, -1, stand, -1,
           [](int i, int) { return poses::Turned(poses::Grab(1.0), -15.0 * i); }, {}));
  // 240: armed at frame 1 only.
  Add(b, M(
             240, kNormalRank, kThrowCancel, 2, 4, 1, 1, 0, -1,
             [](int i, int) { return poses::Turned(poses::Grab(i == 0 ? 0.4 : 1.0), 0, 40); }, Throw()));
  // 241: the slam; frames up to 9, from where it lands.
  Add(b, M(241, kNormalRank, kThrowCancel, 11, 4, -1, -1, 0, -1,
           [](int i, int) { return i < 5   ? poses::Tumble(-60.0 * i)
                                   : i < 9 ? poses::Dive()
                                           : poses::Crouch(); }, {}));
}

void Specials(CharacterBuilder& b) {
  const int stand = ff::kStanding;
  // 250..252: armed at 0 (251 twice), the rise at 5, the landing frame 8.
  auto rising = [](int i, int) { return i < 5 ? poses::Crouch() : i < 8 ? poses::UpperCut(1.0) : poses::Crouch(); };
  Add(b, M(250, kSpecialRank, kSpecialCancel, 10, 3, 1, 6, stand, 5, rising, Special(900, af::kMid, 61)));
  Add(b, M(251, kSpecialRank, kSpecialCancel, 10, 3, 1, 6, stand, 5, rising, Special(700, af::kMid, 61)));
  Add(b, M(252, kSpecialRank, kSpecialCancel, 10, 3, 1, 6, stand, 5, rising, Special(1000, af::kMid, 61)));
  // 256..258: the lunge flies from frame 3, lands at 7. Only the top of
  // the arc leaves frame 4 early and only the landing leaves frame 6, so
  // both last longer than any arc (the EX lunge holds them itself).
  auto lunge = [](int i, int) {
    return i < 2 ? poses::Crouch() : i < 7 ? poses::AirKick(i < 3 ? 0.4 : 1.0, 0.4) : poses::Crouch();
  };
  const std::vector<int> flight = {3, 3, 3, 3, 30, 3, 50, 4};
  Add(b, M(256, kSpecialRank, kSpecialCancel, 8, 3, 3, 6, stand, 7, lunge, Special(900, af::kMid), flight));
  Add(b, M(257, kSpecialRank, kSpecialCancel, 8, 3, 3, 6, stand, 7, lunge, Special(1000, af::kMid), flight));
  Add(b, M(258, kSpecialRank, kSpecialCancel, 8, 3, 2, 6, stand, 7, lunge, Special(350, af::kMid), flight));
  // 259: the rebound lands at frame 9 (back to 7 while airborne).
  Add(b, M(259, kSpecialRank, kSpecialCancel, 10, 3, -1, -1, 0, -1,
           [](int i, int) { return i < 9 ? poses::Tumble(-30.0 * i) : poses::Crouch(); }, {}));
  // 260..262: the dash at 3 (and 7), armed at 6; the last eight frames run
  // again.
  auto dash = [](int i, int n) { return i < 6 ? poses::Dash(i / 5.0) : poses::Punch(Reach(i, 6, 8, n), 66); };
  Add(b, M(260, kSpecialRank, kSpecialCancel, 10, 3, 6, 8, stand, 6, dash, Special(800, af::kMid)));
  Add(b, M(261, kSpecialRank, kSpecialCancel, 10, 3, 6, 8, stand, 6, dash, Special(900, af::kMid)));
  Add(b, M(262, kSpecialRank, kSpecialCancel, 10, 3, 6, 8, stand, 6, dash, Special(500, af::kMid)));
  // 263: armed at 3, cleared below 4.
  Add(b, M(
             263, kSpecialRank, kSpecialCancel, 5, 3, 3, 3, stand, -1,
             [](int i, int n) { return poses::UpperCut(Reach(i, 3, 3, n)); }, Special(700, af::kMid, 61)));
}

void Supers(CharacterBuilder& b) {
  const int stand = ff::kStanding;
  auto charge = [](int flashEnd) {
    return [=](int i, int n) {
      return i <= flashEnd ? poses::Charge(i / static_cast<double>(flashEnd + 1))
                           : poses::Punch(Reach(i, flashEnd + 1, n - 1, n));
    };
  };
  // 300, 301: the wave leaves at frame 4.
  Add(b, M(300, kSuperRank, kSuperCancel, 6, 3, -1, -1, stand, -1, charge(3), {}));
  Add(b, M(301, kSuperRank, kSuperCancel, 6, 3, -1, -1, stand, -1, charge(3), {}));
  // 302: waves at frames 4, 13 and 22.
  Add(b, M(302, kSuperRank, kSuperCancel, 24, 2, -1, -1, stand, -1,
           [](int i, int) { return i < 4 ? poses::Charge(i / 4.0) : poses::Punch(i % 9 < 3 ? 1.0 : 0.5); }, {}));
  // 303..305 in the air: the wave at 3 (305: 4, 13, 22).
  auto air = [](int i, int) { return i < 3 ? poses::Turned(poses::Charge(0.5), 0, 30) : poses::AirKick(0.6, 0.2); };
  Add(b, M(303, kSuperRank, kSuperCancel, 5, 3, -1, -1, 0, -1, air, {}));
  Add(b, M(304, kSuperRank, kSuperCancel, 5, 3, -1, -1, 0, -1, air, {}));
  Add(b, M(305, kSuperRank, kSuperCancel, 24, 2, -1, -1, 0, -1, air, {}));
  // 306, 307: the stamp at frame 8; frames 10 and 11 repeat from frame 12.
  auto stamp = [](int i, int) {
    return i < 8 ? poses::Charge(i / 8.0) : poses::Turned(poses::Crouch(), -10.0 * (i % 2));
  };
  Add(b, M(306, kSuperRank, kSuperCancel, 14, 3, 8, 11, stand, -1, stamp, SuperHit(400)));
  Add(b, M(307, kSuperRank, kSuperCancel, 14, 3, 8, 12, stand, -1, stamp, SuperHit(300)));
  // 308: stamps at 8, 24 and 40; frame 44 repeats from 42.
  {
    Move m = M(308, kSuperRank, kSuperCancel, 46, 2, -1, -1, stand, -1, stamp, SuperHit(300));
    std::vector<FrameDef> frames;
    for (int i = 0; i < m.frames; ++i) {
      FrameDef f;
      f.duration = m.duration;
      f.pose = m.pose(i, m.frames);
      f.flags = stand;
      f.attacking = (i >= 8 && i <= 11) || (i >= 24 && i <= 27) || (i >= 40 && i <= 44);
      f.attack = m.attack;
      if (!f.attacking) f.pose.strike = Strike::None;
      frames.push_back(f);
    }
    b.Sequence(308, kSuperRank, kSuperCancel, frames);
  }
  // 315, 316: the flash at 2, held at 2..3 through the freeze, the rush and
  // the wave at 6.
  auto rush = [](int i, int n) { return i < 4 ? poses::Charge(i / 4.0) : poses::Dash(Reach(i, 4, n - 2, n)); };
  Add(b, M(315, kSuperRank, kSuperCancel, 8, 3, 4, 7, stand, -1, rush, SuperHit(350)));
  Add(b, M(316, kSuperRank, kSuperCancel, 8, 3, 4, 7, stand, -1, rush, SuperHit(350)));
  // 317: the flash at 1, frames 2..3 eight times, 12..13 once more.
  Add(b, M(317, kSuperRank, kSuperCancel, 16, 3, 4, 15, stand, -1, rush, SuperHit(300)));
  // 318: frame 2 lasts past its 92nd tick; the last five frames repeat.
  {
    std::vector<int> durations(18, 3);
    durations[2] = 34;
    Add(b, M(
               318, kSuperRank, kSuperCancel, 18, 3, 3, 6, stand, -1,
               [](int i, int) {
                 return i < 3 ? poses::Charge(i / 3.0) : i < 13 ? poses::Dash(0.5) : poses::Victory(0.5);
               },
               SuperHit(400), durations));
  }
}

void Objects(CharacterBuilder& b) {
  auto frames = [](int n, int duration, Shape shape, int size, bool attacking, const Attack& attack) {
    std::vector<ObjectFrameDef> v;
    for (int i = 0; i < n; ++i) {
      ObjectFrameDef f;
      f.duration = duration;
      f.shape = shape;
      f.size = size;
      f.phase = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
      f.attacking = attacking;
      f.attack = attack;
      v.push_back(f);
    }
    return v;
  };
  Attack shot = Special(250, af::kMid, 61);
  Attack wave = SuperHit(150);
  // 400: the rising strike's shot; the last four frames loop.
  b.ObjectSequence(400, 1, frames(6, 2, Shape::Orb, 24, true, shot));
  // 401, 402: the dash trails.
  b.ObjectSequence(401, 0, frames(4, 3, Shape::Puff, 10, false, {}));
  b.ObjectSequence(402, 0, frames(4, 3, Shape::Puff, 14, false, {}));
  // 405, 419, 420: the super waves, hits cleared after frames 6, 12, 18
  // (so each runs past frame 18).
  b.ObjectSequence(405, 3, frames(20, 2, Shape::Wave, 40, true, wave));
  b.ObjectSequence(419, 3, frames(20, 2, Shape::Wave, 48, true, wave));
  b.ObjectSequence(420, 3, frames(20, 2, Shape::Wave, 36, true, wave));
  // 406, 407, 421: the pillars of the stamps, frame 7 back to 5.
  b.ObjectSequence(406, 3, frames(10, 2, Shape::Pillar, 32, true, SuperHit(200)));
  b.ObjectSequence(407, 3, frames(10, 2, Shape::Pillar, 44, true, SuperHit(250)));
  b.ObjectSequence(421, 3, frames(10, 2, Shape::Pillar, 28, true, SuperHit(200)));
  // 408 -> 409 -> 410: the EX shot up, down and its blast; the up and down
  // shots loop their last four frames, never back to the first.
  b.ObjectSequence(408, 2, frames(6, 2, Shape::Orb, 30, true, Special(300, af::kMid, 61)));
  b.ObjectSequence(409, 2, frames(6, 2, Shape::Orb, 30, true, Special(300, af::kMid, 61)));
  b.ObjectSequence(410, 2, frames(6, 2, Shape::Star, 56, true, Special(500, af::kMid, 61)));
  // 414: the secret super's carrier; frame 12 spawns 415, and the last two
  // frames, which loop, lie past it so that it does so once.
  b.ObjectSequence(414, 0, frames(16, 3, Shape::Spark, 48, false, {}));
  b.ObjectSequence(415, 3, frames(8, 3, Shape::Star, 80, true, SuperHit(800)));
  // 416, 417: frames start anywhere in 0..14.
  b.ObjectSequence(416, 2, frames(15, 2, Shape::Orb, 16, true, SuperHit(150)));
  b.ObjectSequence(417, 2, frames(15, 2, Shape::Orb, 12, true, SuperHit(150)));
  b.ObjectSequence(418, 3, frames(8, 2, Shape::Beam, 40, true, SuperHit(400)));
}

}  // namespace

void BixMoves(CharacterBuilder& b) {
  // 40: the glide; it lands from frame 3 on.
  std::vector<FrameDef> glide;
  for (int i = 0; i < 4; ++i) glide.push_back(Still(4, poses::Glide(i % 2), ff::kCancel));
  b.Sequence(40, 0, 0, glide);
  Normals(b);
  Throws(b);
  Specials(b);
  Supers(b);
  Objects(b);
}

}  // namespace datagen
