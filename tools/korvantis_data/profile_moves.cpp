// A built class's own sequences, written from its profile: programmer art in
// the class's colours, each picture labelled with its sequence id, with the
// frame counts and durations its code needs and a live attack box of the
// right kind on every frame the profile says strikes.
#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "korvantis_data/attacks.h"
#include "korvantis_data/character.h"

namespace datagen {
namespace {

// Three file frames (nine ticks) a frame unless a hold asks for more.
constexpr int kDuration = 3;

struct Plan {
  int frames = 0;
  std::vector<SequenceNeed> strikes;
  std::vector<SequenceNeed> guardPoints;
  std::vector<int> durations;

  // The strike a frame belongs to; null for a frame that does not strike.
  const SequenceNeed* StrikeAt(int frame) const {
    for (const SequenceNeed& s : strikes)
      if (frame >= s.strikeFrom && frame <= s.strikeTo) return &s;
    return nullptr;
  }
  bool GuardPointAt(int frame) const {
    for (const SequenceNeed& g : guardPoints)
      if (frame >= g.strikeFrom && frame <= g.strikeTo) return true;
    return false;
  }
  bool StrikesBefore(int frame) const {
    for (const SequenceNeed& s : strikes)
      if (s.strikeTo < frame) return true;
    return false;
  }
  int Length() const {
    int length = 0;
    for (int d : durations) length += d;
    return length;
  }
};

bool IsAttack(int id) { return id >= 200 && id < 400; }
bool IsSuper(int id) { return id >= 300 && id < 400; }
bool IsSpecial(int id) { return id >= 240 && id < 300; }
bool IsObject(int id) { return id >= 400; }

// What a strike of a kind does on a sequence of this id.
Attack AttackOf(StrikeKind kind, int id) {
  switch (kind) {
    case StrikeKind::Throw:
    case StrikeKind::AirThrow: return Throw();
    case StrikeKind::Low: return Hit(450, af::kCrouching, af::kMedium);
    case StrikeKind::Overhead: return Hit(500, af::kStanding | af::kAir, af::kMedium);
    case StrikeKind::Object: return Special(300, af::kMid, 61);
    case StrikeKind::Mid:
    case StrikeKind::GuardPoint:
    case StrikeKind::None: break;
  }
  if (IsSuper(id)) return SuperHit(400);
  if (IsSpecial(id)) return Special(900, af::kMid, 61);
  return Hit(500, af::kMid, af::kMedium);
}

// Two poses a sequence at most, striking and not, so that a class's
// pictures stay within its picture count.
Pose PoseOf(const Plan& plan, int id, int frame) {
  const SequenceNeed* strike = plan.StrikeAt(frame);
  const double reach = strike != nullptr ? 1.0 : 0.4;
  const StrikeKind kind = plan.strikes.empty() ? StrikeKind::None : plan.strikes.front().strike;
  switch (kind) {
    case StrikeKind::Throw: return poses::Grab(reach);
    case StrikeKind::AirThrow: return poses::Turned(poses::Grab(reach), 0, 40);
    case StrikeKind::Low: return poses::LowKick(reach);
    case StrikeKind::Overhead: return poses::AirKick(reach, 0.5);
    case StrikeKind::Mid:
      if (strike == nullptr) return IsSuper(id) ? poses::Charge(0.5) : poses::Punch(reach);
      return IsSpecial(id) ? poses::UpperCut(reach) : poses::Punch(reach);
    case StrikeKind::Object:
    case StrikeKind::GuardPoint:
    case StrikeKind::None: break;
  }
  return IsAttack(id) ? poses::Charge(0.5) : poses::Stand();
}

// A family's label, for a class whose sequences are too many to be
// labelled one by one within its picture count.
std::string FamilyLabel(int id) {
  if (IsSuper(id)) return "SUPER";
  if (IsSpecial(id)) return "SPECIAL";
  if (id >= 220 && id < 230) return "THROW";
  if (IsAttack(id)) return "NORMAL";
  return "STATE";
}

int RankOf(int id) {
  if (IsSuper(id)) return kSuperRank;
  if (IsSpecial(id)) return kSpecialRank;
  if (IsAttack(id)) return kNormalRank;
  return 0;
}

int CancelLevelOf(int id) {
  if (IsSuper(id)) return kSuperCancel;
  if (IsSpecial(id)) return kSpecialCancel;
  if (id >= 220 && id < 230) return kThrowCancel;
  if (IsAttack(id)) return kNormalCancel;
  return 0;
}

// The state a frame shows: attacks stand, crouch (low strikes) or fly (air
// strikes), and may be cancelled from their first strike on, supers
// excepted; the class's own states below 200 are free.
int FlagsOf(const Plan& plan, int id, int frame, bool freeAir) {
  if (freeAir) return ff::kCancel | ff::kGuard;
  if (!IsAttack(id)) {
    // A class's own forward dash stays as open as the shared one (a hop may
    // be cut short by an air jump); its own back step and air dashes, which
    // may fall by a gravity of their own or hold the character level, are
    // left only by their own end, which leaves the fall a gravity to fall
    // by.
    if (id == 163) return ff::kCancel | ff::kGuard;
    if (id >= 164 && id <= 166) return ff::kGuard;
    return id < 50 ? ff::kStanding | ff::kCancel | ff::kGuard : ff::kStanding;
  }
  StrikeKind kind = plan.strikes.empty() ? StrikeKind::None : plan.strikes.front().strike;
  int flags = kind == StrikeKind::Low ? ff::kCrouching : kind == StrikeKind::Overhead || kind == StrikeKind::AirThrow ? 0 : ff::kStanding;
  if (!IsSuper(id) && (plan.StrikeAt(frame) != nullptr || plan.StrikesBefore(frame))) flags |= ff::kCancel;
  if (plan.GuardPointAt(frame)) flags |= ff::kGuardPointStand | ff::kGuardPointCrouch;
  return flags;
}

void CharacterSequenceWrite(CharacterBuilder& b, int id, const Plan& plan, bool byFamily, bool freeAir) {
  const std::span<const uint16_t> carries = b.info().profile->carries;
  const bool carrying = std::find(carries.begin(), carries.end(), id) != carries.end();
  std::vector<FrameDef> frames;
  for (int i = 0; i < plan.frames; ++i) {
    FrameDef f;
    f.duration = plan.durations[static_cast<size_t>(i)];
    f.pose = PoseOf(plan, id, i);
    f.flags = FlagsOf(plan, id, i, freeAir);
    f.narrowPush = carrying;
    const SequenceNeed* strike = plan.StrikeAt(i);
    f.attacking = strike != nullptr;
    if (f.attacking) f.attack = AttackOf(strike->strike, id);
    if (!f.attacking) f.pose.strike = Strike::None;
    frames.push_back(f);
  }
  b.Sequence(id, RankOf(id), CancelLevelOf(id), frames, byFamily ? FamilyLabel(id) : std::string());
}

void ObjectSequenceWrite(CharacterBuilder& b, int id, const Plan& plan) {
  std::vector<ObjectFrameDef> frames;
  for (int i = 0; i < plan.frames; ++i) {
    ObjectFrameDef f;
    f.duration = plan.durations[static_cast<size_t>(i)];
    const SequenceNeed* strike = plan.StrikeAt(i);
    f.attacking = strike != nullptr;
    f.shape = f.attacking ? Shape::Orb : Shape::Puff;
    f.size = f.attacking ? 24 : 14;
    // Four looks at most, so that long sequences share their pictures.
    f.phase = (i % 4) / 3.0;
    if (f.attacking) f.attack = AttackOf(strike->strike, id);
    frames.push_back(f);
  }
  // A sub-object that strikes ranks with the specials.
  b.ObjectSequence(id, plan.strikes.empty() ? 0 : kSpecialRank, frames);
}

// One form's sequences from what its code needs.
void FormMovesWrite(CharacterBuilder& b, const FormNeeds& needs, std::span<const uint16_t> freeAir) {
  auto isFreeAir = [freeAir](int id) { return std::find(freeAir.begin(), freeAir.end(), id) != freeAir.end(); };
  std::map<int, Plan> plans;
  for (const SequenceNeed& need : needs.sequences) {
    Plan& plan = plans[need.id];
    plan.frames = std::max<int>(plan.frames, need.frames);
    if (need.strike == StrikeKind::GuardPoint) {
      plan.frames = std::max<int>(plan.frames, need.strikeTo + 1);
      plan.guardPoints.push_back(need);
    } else if (need.strike != StrikeKind::None) {
      plan.frames = std::max<int>(plan.frames, need.strikeTo + 1);
      plan.strikes.push_back(need);
    }
  }
  for (const FrameHold& hold : needs.holds) plans[hold.id].frames = std::max<int>(plans[hold.id].frames, hold.frame + 1);
  for (const FrameQuick& quick : needs.quick) plans[quick.id].frames = std::max<int>(plans[quick.id].frames, quick.to + 1);
  for (auto& [id, plan] : plans) plan.durations.assign(static_cast<size_t>(plan.frames), kDuration);
  for (const FrameQuick& quick : needs.quick) {
    for (int f = quick.from; f <= quick.to; ++f) {
      int& duration = plans[quick.id].durations[static_cast<size_t>(f)];
      duration = std::max(1, std::min(duration, quick.ticks / 3));
    }
  }
  for (const FrameHold& hold : needs.holds) {
    int& duration = plans[hold.id].durations[hold.frame];
    duration = std::max(duration, hold.ticks / 3 + 1);
  }
  // A shared state the class plays further than the shared writer wrote it
  // (more frames, frames it waits in longer: a power burst, a hop back)
  // keeps its poses, flags and attacks, lengthened. The dashes a class
  // names are its own and written anew with the flags above.
  auto shared = [&b, &isFreeAir](int id) { return id < 200 && b.Has(id) && !(id >= 163 && id <= 166) && !isFreeAir(id); };
  for (const auto& [id, plan] : plans) {
    if (!shared(id)) continue;
    std::vector<int> atLeast(static_cast<size_t>(plan.frames), 0);
    for (const FrameHold& hold : needs.holds)
      if (hold.id == id) atLeast[hold.frame] = std::max(atLeast[hold.frame], hold.ticks / 3 + 1);
    b.SequenceLengthen(id, plan.frames, atLeast);
  }
  // A sequence that must outlast another ends a frame's worth after it, its
  // last frame drawn out; the other may be one the shared states write, and
  // so may the sequence itself.
  for (const SequenceOutlast& outlast : needs.outlasts) {
    auto other = plans.find(outlast.other);
    const int otherLength = other != plans.end() ? other->second.Length() : b.Length(outlast.other);
    if (shared(outlast.id)) {
      const int missing = otherLength + 1 - b.Length(outlast.id);
      if (missing > 0) b.LastFrameLonger(outlast.id, missing);
      continue;
    }
    Plan& plan = plans[outlast.id];
    if (plan.frames == 0) {
      plan.frames = 1;
      plan.durations = {kDuration};
    }
    const int missing = otherLength + 1 - plan.Length();
    if (missing > 0) plan.durations.back() += missing;
  }
  std::erase_if(plans, [&shared](const auto& entry) { return shared(entry.first); });
  // Each picture is labelled with its sequence id while the class's
  // picture count leaves room for it (the sub-objects' shapes take eight
  // at most), else with its family.
  int pictures = 0;
  for (const auto& [id, plan] : plans) {
    if (!IsObject(id)) pictures += plan.strikes.empty() ? 1 : 2;
  }
  const bool byFamily = b.PictureCount() + pictures + 8 > b.info().pictureMax + 1;
  for (const auto& [id, plan] : plans) {
    if (IsObject(id)) {
      ObjectSequenceWrite(b, id, plan);
    } else {
      CharacterSequenceWrite(b, id, plan, byFamily, isFreeAir(id));
    }
  }
}

}  // namespace

void ProfileMoves(CharacterBuilder& b) { FormMovesWrite(b, b.info().profile->FirstForm(), b.info().profile->freeAirStates); }

void SecondFormMoves(CharacterBuilder& b) { FormMovesWrite(b, b.info().profile->secondForm, {}); }

}  // namespace datagen
