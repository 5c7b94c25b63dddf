// Character data: stick-figure poses drawn as programmer art, the pattern
// sequences built from them (with hurt, push and attack boxes taken from the
// very limbs that are drawn), and the files of a class's data folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "datakit/pattern_writer.h"
#include "korvantis_data/art.h"
#include "korvantis_data/roster.h"
#include "korvantis_data/writer.h"

namespace datagen {

// A point of the figure: x forward (the way the character faces), y up, both
// in pixels from the actor's position (the feet on the ground).
struct Joint {
  double x = 0;
  double y = 0;
};

// What hits in an attacking frame.
enum class Strike { None, HandFront, HandBack, FootFront, FootBack, Body, Head };

struct Pose {
  Joint hip, neck, head;
  Joint elbowFront, handFront, elbowBack, handBack;
  Joint kneeFront, footFront, kneeBack, footBack;
  Strike strike = Strike::None;
  double strikeSize = 9;  // half the side of the attack box around the striking limb
  bool lying = false;     // the push box is flat
};

// The poses every class is drawn in. t runs 0..1 through a motion.
namespace poses {
Pose Stand(double breath = 0);
Pose Walk(double t);
Pose Crouch();
Pose Air(double tuck);
Pose Punch(double reach, double height = 66);
Pose UpperCut(double t);
Pose Kick(double reach, double height = 50);
Pose LowKick(double reach);
Pose CrouchPunch(double reach);
Pose AirKick(double reach, double down = 0);
Pose Dive();
Pose Grab(double reach);
Pose Hurt(double lean, bool crouching = false);
Pose Tumble(double angleDegrees);
Pose Lying();
Pose GetUp(double t);
Pose Guard(bool crouching = false);
Pose AirGuard();
Pose Dash(double lean);
Pose Glide(double flap);
Pose Charge(double t);
Pose Victory(double t);
Pose Held(double angleDegrees);
// Every joint turned about the hip by the angle (degrees, positive leans
// back), then the whole figure lifted by lift pixels.
Pose Turned(Pose pose, double angleDegrees, double lift = 0);
}  // namespace poses

// Hit data of an attacking frame, as the pattern file stores it (knockback
// in hundredths as the fight uses it: negative x pushes the victim away).
struct Attack {
  int damage = 0;
  int guardDamage = 0;
  int attackFlags = 0;
  int airReaction = 59;
  int hitReaction = 0;
  int juggleWindow = 0;
  int powerGainHit = 0;
  int powerGainGuard = 0;
  int knockbackX = 0;
  int knockbackY = 0;
  int sparkType = 11;
  int hitSound = 1;
  int attackerHitStop = 15;
  int defenderHitStop = 15;
  int prorationFactor = 900;
};

// attackFlags bits.
namespace af {
constexpr int kStanding = 0x0001;
constexpr int kCrouching = 0x0002;
constexpr int kAir = 0x0004;
constexpr int kHigh = 0x0008;
constexpr int kMedium = 0x0010;
constexpr int kHeavy = 0x0020;
constexpr int kThrow = 0x0040;
constexpr int kUnguardable = 0x0080;
constexpr int kBreak = 0x0100;
constexpr int kJuggleFree = 0x0400;
constexpr int kLanding = 0x0800;
constexpr int kMid = kStanding | kCrouching | kAir;
}  // namespace af

// flags bits of the frame being shown.
namespace ff {
constexpr int kStanding = 0x0001;
constexpr int kCrouching = 0x0002;
constexpr int kCancel = 0x0008;
constexpr int kGuard = 0x0010;
constexpr int kInvulnerable = 0x0020;
constexpr int kThrowImmune = 0x0040;
constexpr int kGuardPointCrouch = 0x0800;
constexpr int kGuardPointStand = 0x1000;
}  // namespace ff

struct FrameDef {
  int duration = 3;  // frames (the loader makes ticks of them)
  Pose pose;
  int flags = 0;
  bool attacking = false;  // the attack box is live in this frame
  Attack attack;
  // The push box only as wide as the body's axis: a frame that carries
  // the opponent close beside the body does not push it away.
  bool narrowPush = false;
};

// A frame that only shows a pose.
inline FrameDef Still(int duration, const Pose& pose, int flags = 0) {
  FrameDef f;
  f.duration = duration;
  f.pose = pose;
  f.flags = flags;
  return f;
}

// A sub-object's look: a shape in the class's colours, sized in pixels,
// anchored at its centre (bottom centre for the standing shapes).
enum class Shape { Orb, Puff, Wave, Pillar, Beam, Star, Spark, Mark, Chunk };

struct ObjectFrameDef {
  int duration = 2;
  Shape shape = Shape::Orb;
  int size = 24;
  double phase = 0;  // 0..1, what the shape shows of its animation
  bool attacking = false;
  Attack attack;
};

// The class's palette: six colour variants of 40 entries in the picture file,
// and six alternate palettes (.pal). Entry meanings inside each 40:
namespace ink {
constexpr uint8_t kKey = 0;
constexpr uint8_t kSkin = 1;     // 1..4 dark to light
constexpr uint8_t kMain = 5;     // 5..12
constexpr uint8_t kSecond = 13;  // 13..20
constexpr uint8_t kAccent = 21;  // 21..26
constexpr uint8_t kGrey = 27;    // 27..30
constexpr uint8_t kBlack = 31;
constexpr uint8_t kWhite = 32;
constexpr uint8_t kStrike = 33;  // 33..36: the attack box outline
constexpr uint8_t kEye = 37;
}  // namespace ink

ColourTable ClassColours(const ClassLook& look, bool alternate);

// Collects a class's sequences and pictures and writes its files.
class CharacterBuilder {
 public:
  explicit CharacterBuilder(const ClassInfo& info);

  // A character sequence (action ids 0..399): one picture per distinct pose.
  // Each picture is labelled with the id, or with the given label, which
  // lets sequences showing the same poses share their pictures.
  void Sequence(int id, int rank, int cancelLevel, const std::vector<FrameDef>& frames, const std::string& label = {});
  // A sub-object sequence (400..499).
  void ObjectSequence(int id, int rank, const std::vector<ObjectFrameDef>& frames);
  // A picture sequence (the display plates 43..49 and the like) from a
  // picture drawn by the caller, anchored where the caller says.
  void PictureSequence(int id, const Image& picture, int anchorX, int anchorY, int duration = 6);

  // Begins the second form's table: a copy of the sequences written so far
  // (the shared states and sub-objects, and the first form's own, which a
  // move may carry across a switch), which the second form's own writes
  // then replace or lengthen; PatternsWrite writes the form begun last.
  // Both forms draw from the one set of pictures, the second form's
  // labelled "2:" before the id.
  void SecondFormBegin();

  bool Has(int id) const { return patterns_.count(id) != 0; }
  // A sequence already written, lengthened for a class that plays it
  // further: its last frame repeated up to `frames`, and each frame held at
  // least the file frames `atLeast` gives it (0: as it is).
  void SequenceLengthen(int id, int frames, const std::vector<int>& atLeast);
  // The last frame of a sequence written already lasting `extra` of the
  // file's frames longer.
  void LastFrameLonger(int id, int extra);
  // Pictures made so far.
  int PictureCount() const { return static_cast<int>(records_.size()); }
  // The sequence's length in the file's frames (the game's ticks are three
  // times as many); 0 when it is absent.
  int Length(int id) const;
  const ClassInfo& info() const { return info_; }

  // <name>\<name>.dat (pictures 0..pictureMax), the .pal files and the
  // pattern file of the given name in the class's folder.
  void PicturesWrite(DataWriter& out) const;
  void PatternsWrite(DataWriter& out, const std::string& fileName) const;

 private:
  int PictureAdd(Image image);

  const ClassInfo& info_;
  std::vector<std::string> records_;
  std::map<std::string, int> pictureByKey_;
  std::map<int, datakit::PatternData> patterns_;
  std::string labelMark_;
};

// Every file of a class's data folder that its moves and forms make: the
// pictures, the colours, the pattern file and the further pattern files of
// its forms (the common states, the common sub-objects and the class's own
// moves in each).
void ClassPatternsAndPicturesWrite(DataWriter& out, const ClassInfo& info);

// The states below 200 that the framework and the hit resolution start on
// every class (Part of the action machine all classes share), with lengths
// that cover every frame their code steps to.
void CommonStates(CharacterBuilder& builder);
// The sub-objects 495..499 every class spawns.
void CommonObjects(CharacterBuilder& builder);
// Stick figure of the class at a pose into the picture, feet at (ax, ay),
// scaled.
void FigureDraw(Image& image, const ClassLook& look, const Pose& pose, double ax, double ay, double scale, char emblem);

}  // namespace datagen
