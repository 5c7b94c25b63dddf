/*
 * Builds a fighting-game class's stick-figure animation data. Functions in `poses` place joints in
 * figure units: y points up, the hip sits at x 0 and positive x is the facing side. `FigureDraw`
 * paints a pose and `BoxesOf` derives hurt, push and attack boxes from the same joints.
 * `CharacterBuilder` turns frame definitions into cropped pictures and pattern frames, and
 * `pictureByKey_` lets repeated poses or shapes reuse one picture. `ClassPatternsAndPicturesWrite`
 * fixes the call order: common states, objects and class moves, the main pattern file, then extra
 * pattern files with the second form begun before its own file, and pictures last.
 */
#include "korvantis_data/character.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace datagen {
namespace {

using namespace datakit;

// Run-length base passed to every picture record, including the padding pictures in PicturesWrite,
// so all records are encoded alike.
constexpr uint8_t kRunBase = 128;
// Head radius in figure units before scaling; RadiiOf scales it and keeps it at 4 or more.
constexpr int kHeadRadius = 8;

Joint J(double x, double y) { return {x, y}; }
// Midpoint of a and b shifted by (dx, dy), e.g. neck (2,74) and hand (18,64) with dy -6 give
// (10,63).
Joint Mid(Joint a, Joint b, double dx = 0, double dy = 0) { return {(a.x + b.x) / 2 + dx, (a.y + b.y) / 2 + dy}; }
// Straight blend: t 0 gives a, t 1 gives b, 0.5 the midpoint.
Joint Lerp(Joint a, Joint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Counter-clockwise rotation about pivot in y-up coordinates: a point 32 above the pivot turned 90
// degrees lands 32 behind it at (-32, 0).
Joint Rotated(Joint p, Joint pivot, double degrees) {
  double a = degrees * kPi / 180.0;
  double dx = p.x - pivot.x;
  double dy = p.y - pivot.y;
  // Positive angles lean the figure back (away from the way it faces).
  return {pivot.x + dx * std::cos(a) - dy * std::sin(a), pivot.y + dx * std::sin(a) + dy * std::cos(a)};
}

// Arms and legs with their middle joints bent outward.
void ArmsFrom(Pose& p, Joint handFront, Joint handBack) {
  // Elbows come from the neck, so p.neck must already be set (Base does this), and any hand-placed
  // elbow must be written after this call.
  p.handFront = handFront;
  p.handBack = handBack;
  p.elbowFront = Mid(p.neck, handFront, 0, -6);
  p.elbowBack = Mid(p.neck, handBack, -2, -6);
}

void LegsFrom(Pose& p, Joint footFront, Joint footBack) {
  // Knees come from the hip pushed 5 and 3 units forward, e.g. hip (0,42) and foot (10,0) give
  // front knee (10,21).
  p.footFront = footFront;
  p.footBack = footBack;
  p.kneeFront = Mid(p.hip, footFront, 5, 0);
  p.kneeBack = Mid(p.hip, footBack, 3, 0);
}

Pose Base(double hipY, double lean) {
  // Only hip, neck and head are placed here: neck 32 above the hip, head 10 above that, both moved
  // forward by lean. Callers set the limbs.
  Pose p;
  p.hip = J(0, hipY);
  p.neck = J(lean, hipY + 32);
  p.head = J(lean + 1, hipY + 42);
  return p;
}

}  // namespace

namespace poses {

Pose Turned(Pose p, double angle, double lift) {
  // Every joint turns about the hip and then rises by lift, so the hip itself moves only by lift.
  Joint pivot = p.hip;
  for (Joint* j : {&p.hip, &p.neck, &p.head, &p.elbowFront, &p.handFront, &p.elbowBack, &p.handBack, &p.kneeFront,
                   &p.footFront, &p.kneeBack, &p.footBack}) {
    *j = Rotated(*j, pivot, angle);
    j->y += lift;
  }
  return p;
}

Pose Stand(double breath) {
  // Breath raises neck, head and hands together while hip and feet stay fixed.
  Pose p = Base(42, 2);
  p.neck.y += breath;
  p.head.y += breath;
  ArmsFrom(p, J(18, 64 + breath), J(10, 58 + breath));
  LegsFrom(p, J(10, 0), J(-10, 0));
  return p;
}

Pose Walk(double t) {
  // t is the stride phase with one full cycle per unit. At t 0.25 s is 1, giving front foot (12,0)
  // and back foot (-12,2), the lifted one. At 0.75 the feet swap.
  Pose p = Base(42, 3);
  double s = std::sin(t * 2 * kPi);
  ArmsFrom(p, J(16 + 4 * s, 62), J(8 - 4 * s, 58));
  LegsFrom(p, J(12 * s, 2 * std::max(0.0, -s)), J(-12 * s, 2 * std::max(0.0, s)));
  return p;
}

Pose Crouch() {
  // Hip drops to 24. The midpoint knees set by LegsFrom are then replaced with fixed bent
  // positions.
  Pose p = Base(24, 8);
  p.neck.y -= 4;
  p.head.y -= 4;
  ArmsFrom(p, J(24, 44), J(16, 40));
  LegsFrom(p, J(14, 0), J(-12, 0));
  p.kneeFront = J(20, 14);
  p.kneeBack = J(-2, 12);
  return p;
}

Pose Air(double tuck) {
  // Tuck raises hands and feet; at tuck 1 the front foot is at (10,30) and its knee at (14,38).
  Pose p = Base(46, 2);
  ArmsFrom(p, J(16, 70 + 6 * tuck), J(6, 66 + 6 * tuck));
  LegsFrom(p, J(10, 14 + 16 * tuck), J(-8, 10 + 18 * tuck));
  p.kneeFront = J(14, 30 + 8 * tuck);
  return p;
}

Pose Punch(double reach, double height) {
  // Reach 0..1 moves the hand from rest (18,64) toward (52, height), e.g. reach 0.5 with height 80
  // gives (35,72). The elbow sags 4 units less as reach grows and is straight at 1.
  Pose p = Base(42, 4 + 3 * reach);
  Joint hand = J(18 + 34 * reach, 64 + (height - 64) * reach);
  ArmsFrom(p, hand, J(4, 60));
  p.elbowFront = Lerp(p.neck, hand, 0.5);
  p.elbowFront.y -= 4 * (1 - reach);
  LegsFrom(p, J(14, 0), J(-12, 0));
  p.strike = Strike::HandFront;
  return p;
}

Pose UpperCut(double t) {
  // t lifts the hip by up to 14 and carries the hand from (22,60) to (28,102), with both feet
  // leaving the ground.
  Pose p = Base(42 + 14 * t, 6);
  Joint hand = J(22 + 6 * t, 60 + 42 * t);
  ArmsFrom(p, hand, J(2, 62));
  LegsFrom(p, J(10, 14 * t), J(-10, 20 * t));
  p.strike = Strike::HandFront;
  p.strikeSize = 11;
  return p;
}

Pose Kick(double reach, double height) {
  // Negative lean tips the torso back as the foot travels from (12,10) toward (56, height).
  Pose p = Base(44, -4 - 6 * reach);
  ArmsFrom(p, J(10, 66), J(-4, 60));
  Joint foot = J(12 + 44 * reach, 10 + (height - 10) * reach);
  LegsFrom(p, foot, J(-8, 0));
  p.kneeFront = Lerp(p.hip, foot, 0.5);
  p.kneeFront.y += 6 * (1 - reach);
  p.strike = Strike::FootFront;
  p.strikeSize = 10;
  return p;
}

Pose LowKick(double reach) {
  // Starts from Crouch and slides the front foot along y 4, from x 14 out to 60.
  Pose p = Crouch();
  Joint foot = J(14 + 46 * reach, 4);
  p.footFront = foot;
  p.kneeFront = Lerp(p.hip, foot, 0.45);
  p.kneeFront.y += 5;
  p.strike = Strike::FootFront;
  p.strikeSize = 9;
  return p;
}

Pose CrouchPunch(double reach) {
  Pose p = Crouch();
  Joint hand = J(24 + 28 * reach, 44 + 2 * reach);
  p.handFront = hand;
  p.elbowFront = Lerp(p.neck, hand, 0.5);
  p.strike = Strike::HandFront;
  return p;
}

Pose AirKick(double reach, double down) {
  // Down tilts the extended foot below the hip line: reach 1 and down 1 put it at (50,-4).
  Pose p = Air(0.5);
  Joint foot = J(14 + 36 * reach, 20 - 24 * down * reach);
  p.footFront = foot;
  p.kneeFront = Lerp(p.hip, foot, 0.5);
  p.kneeFront.y += 6;
  p.strike = Strike::FootFront;
  p.strikeSize = 10;
  return p;
}

Pose Dive() {
  // Air is turned 30 degrees forward first; the foot is then placed from the turned hip so the
  // kick line stays at 45 degrees.
  Pose p = Turned(Air(0.2), -30);
  Joint foot = J(p.hip.x + 34, p.hip.y - 34);
  p.footFront = foot;
  p.kneeFront = Lerp(p.hip, foot, 0.5);
  p.strike = Strike::FootFront;
  p.strikeSize = 11;
  return p;
}

Pose Grab(double reach) {
  Pose p = Base(42, 6);
  ArmsFrom(p, J(20 + 14 * reach, 66), J(16 + 12 * reach, 58));
  LegsFrom(p, J(14, 0), J(-12, 0));
  p.strike = Strike::HandFront;
  p.strikeSize = 8;
  return p;
}

Pose Hurt(double lean, bool crouching) {
  // The body turns back by 12 to 34 degrees as lean goes 0..1. Knees are rebuilt from the restored
  // feet and hands are hung below the neck.
  Pose p = crouching ? Crouch() : Stand();
  Pose t = Turned(p, 12 + 22 * lean);
  // The feet stay on the ground.
  t.footFront = p.footFront;
  t.footBack = p.footBack;
  t.kneeFront = Mid(t.hip, t.footFront, 4, 0);
  t.kneeBack = Mid(t.hip, t.footBack, 2, 0);
  ArmsFrom(t, J(t.neck.x + 6, t.neck.y - 18), J(t.neck.x - 10, t.neck.y - 14));
  return t;
}

// Air pose spun by angle about the hip and lifted 6 units.
Pose Tumble(double angle) { return Turned(Air(0.3), angle, 6); }

Pose Lying() {
  // Standing figure turned 90 degrees back and lowered 36, so the hip is at (0,6) and the neck
  // near (-32,8), lying toward negative x.
  Pose p = Turned(Stand(), 90, -36);
  p.lying = true;
  return p;
}

Pose GetUp(double t) {
  // Before the midpoint the crouch turns from 90 degrees to upright while rising from -18 to 0. It
  // counts as lying only in the first quarter, then crouches until 0.75 and stands after that.
  if (t < 0.5) {
    Pose p = Turned(Crouch(), 90 * (1 - 2 * t), -18 * (1 - 2 * t));
    p.lying = t < 0.25;
    return p;
  }
  return t < 0.75 ? Crouch() : Stand();
}

Pose Guard(bool crouching) {
  // Hands come up to height 70 standing or 48 crouching, with elbows pinned close to the chest.
  Pose p = crouching ? Crouch() : Stand();
  double y = crouching ? 48 : 70;
  ArmsFrom(p, J(22, y), J(20, y - 8));
  p.elbowFront = J(12, y - 10);
  p.elbowBack = J(10, y - 14);
  return p;
}

Pose AirGuard() {
  Pose p = Air(0.6);
  ArmsFrom(p, J(22, 76), J(20, 68));
  return p;
}

Pose Dash(double lean) {
  // Lean turns the standing pose 14 to 30 degrees forward. Arms follow the turned neck, while the
  // legs are set in unturned coordinates around the fixed hip.
  Pose p = Turned(Stand(), -14 - 16 * lean);
  ArmsFrom(p, J(p.neck.x + 10, p.neck.y - 4), J(p.neck.x - 18, p.neck.y - 2));
  LegsFrom(p, J(16, 6), J(-22, 10 + 6 * lean));
  return p;
}

Pose Glide(double flap) {
  Pose p = Turned(Air(0.2), -20);
  ArmsFrom(p, J(p.neck.x + 30, p.neck.y + 6 + 8 * flap), J(p.neck.x - 30, p.neck.y + 6 + 8 * flap));
  return p;
}

Pose Charge(double t) {
  // Arms spread wide and rise with t. The whole body is the strike area, enlarged by size 24 in
  // BoxesOf.
  Pose p = Stand();
  ArmsFrom(p, J(20 + 6 * t, 80 + 16 * t), J(-14 - 6 * t, 80 + 16 * t));
  LegsFrom(p, J(16, 0), J(-16, 0));
  p.strike = Strike::Body;
  p.strikeSize = 24;
  return p;
}

Pose Victory(double t) {
  Pose p = Stand();
  ArmsFrom(p, J(10, 108 + 4 * t), J(-8, 60));
  return p;
}

Pose Held(double angle) {
  // Uses the fully bent hurt pose, turned by angle and raised 8, with both hands hanging level
  // just below the neck.
  Pose p = Turned(Hurt(1.0), angle, 8);
  ArmsFrom(p, J(p.neck.x + 12, p.neck.y + 10), J(p.neck.x - 12, p.neck.y + 10));
  return p;
}

}  // namespace poses

namespace {

// Where figure coordinates land in a picture.
struct Frame2D {
  double ax = 0;
  double ay = 0;
  double scale = 1;
  // X adds and Y subtracts, so y-up figure units become y-down picture rows: with ay 100 and scale
  // 2, a joint at y 42 lands on row 16.
  double X(const Joint& j) const { return ax + j.x * scale; }
  double Y(const Joint& j) const { return ay - j.y * scale; }
};

struct Radii {
  int limb = 3;
  int torso = 6;
  int head = kHeadRadius;
};

// Build widens limbs and torso but not the head, and the floors 2, 3 and 4 keep small figures
// drawable. Build 1 at scale 1 gives radii 3, 6 and 8.
Radii RadiiOf(const ClassLook& look, double scale) {
  Radii r;
  r.limb = std::max(2, static_cast<int>(std::lround(3 * look.build * scale)));
  r.torso = std::max(3, static_cast<int>(std::lround(6 * look.build * scale)));
  r.head = std::max(4, static_cast<int>(std::lround(kHeadRadius * scale)));
  return r;
}

struct BoxF {
  // Starts inverted so the first Add sets every edge; until then Valid is false.
  double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
  void Add(double x, double y, double r) {
    x1 = std::min(x1, x - r);
    y1 = std::min(y1, y - r);
    x2 = std::max(x2, x + r);
    y2 = std::max(y2, y + r);
  }
  bool Valid() const { return x1 < x2 && y1 < y2; }
  // Flooring the low edges and ceiling the high ones keeps the whole-pixel box covering the real
  // extent.
  Box ToBox() const {
    return {static_cast<int32_t>(std::floor(x1)), static_cast<int32_t>(std::floor(y1)),
            static_cast<int32_t>(std::ceil(x2)), static_cast<int32_t>(std::ceil(y2))};
  }
};

Joint StrikeJoint(const Pose& p) {
  // Body and None both fall back to the midpoint of hip and neck.
  switch (p.strike) {
    case Strike::HandFront: return p.handFront;
    case Strike::HandBack: return p.handBack;
    case Strike::FootFront: return p.footFront;
    case Strike::FootBack: return p.footBack;
    case Strike::Head: return p.head;
    case Strike::Body:
    case Strike::None: break;
  }
  return Mid(p.hip, p.neck);
}

struct FigureBoxes {
  Box hurt[3];
  Box push;
  Box attack;
};

FigureBoxes BoxesOf(const Pose& p, const Frame2D& f, const Radii& r, double build) {
  // hurt[0] covers hip, neck and head, and hurt[1] the legs. hurt[2] is set only when the front
  // arm reaches more than 2 pixels past the upper box, so a tucked arm adds no box.
  FigureBoxes out;
  BoxF upper;
  upper.Add(f.X(p.hip), f.Y(p.hip), r.torso);
  upper.Add(f.X(p.neck), f.Y(p.neck), r.torso);
  upper.Add(f.X(p.head), f.Y(p.head), r.head);
  BoxF legs;
  for (const Joint& j : {p.hip, p.kneeFront, p.kneeBack, p.footFront, p.footBack}) legs.Add(f.X(j), f.Y(j), r.limb);
  out.hurt[0] = upper.ToBox();
  out.hurt[1] = legs.ToBox();
  BoxF arm;
  arm.Add(f.X(p.elbowFront), f.Y(p.elbowFront), r.limb);
  arm.Add(f.X(p.handFront), f.Y(p.handFront), r.limb + 1);
  if (arm.x2 > upper.x2 + 2) out.hurt[2] = arm.ToBox();
  // The push box: the body's width around the hip, from the top of the head
  // to the lowest point (flat for a lying figure).
  BoxF all = upper;
  all.x1 = std::min(all.x1, legs.x1);
  all.x2 = std::max(all.x2, legs.x2);
  all.y2 = std::max(all.y2, legs.y2);
  if (p.lying) {
    out.push = all.ToBox();
  } else {
    // A standing push box is 24 times build times scale wide around the hip, e.g. 24 pixels for
    // build 1 at scale 1, and as tall as the whole figure.
    double half = 12 * build * f.scale;
    BoxF push;
    push.x1 = f.X(p.hip) - half;
    push.x2 = f.X(p.hip) + half;
    push.y1 = all.y1;
    push.y2 = all.y2;
    out.push = push.ToBox();
  }
  if (p.strike != Strike::None) {
    BoxF hit;
    double size = p.strikeSize * f.scale;
    // Body strikes grow the upper box by half the size behind, the full size in front and 0.3 of
    // it above.
    if (p.strike == Strike::Body) {
      hit = upper;
      hit.x1 -= size * 0.5;
      hit.x2 += size;
      hit.y1 -= size * 0.3;
    } else {
      Joint s = StrikeJoint(p);
      hit.Add(f.X(s), f.Y(s), size);
    }
    out.attack = hit.ToBox();
  }
  return out;
}

// Steps are clamped to 0..7, so a shade never leaves the 8 entries starting at base.
uint8_t Shade(uint8_t base, int step) { return static_cast<uint8_t>(base + std::clamp(step, 0, 7)); }

}  // namespace

void FigureDraw(Image& image, const ClassLook& look, const Pose& p, double ax, double ay, double scale, char emblem) {
  // The class height multiplies the caller's scale for both joint placement and radii.
  Frame2D f{ax, ay, scale * look.height};
  Radii r = RadiiOf(look, scale * look.height);
  auto limb = [&](Joint a, Joint b, Joint c, uint8_t colour, int radius) {
    ThickLine(image, f.X(a), f.Y(a), f.X(b), f.Y(b), radius, colour);
    ThickLine(image, f.X(b), f.Y(b), f.X(c), f.Y(c), radius, colour);
  };
  // Back limbs darker, front limbs lighter, so the facing always shows.
  limb(p.hip, p.kneeBack, p.footBack, Shade(ink::kSecond, 2), r.limb);
  // Back limbs go first and the front ones last, so the front arm and leg overlap the torso.
  limb(p.neck, p.elbowBack, p.handBack, Shade(ink::kMain, 2), r.limb);
  CircleFill(image, static_cast<int>(f.X(p.handBack)), static_cast<int>(f.Y(p.handBack)), r.limb + 1, ink::kSkin + 1);
  ThickLine(image, f.X(p.hip), f.Y(p.hip), f.X(p.neck), f.Y(p.neck), r.torso, Shade(ink::kMain, 4));
  CircleFill(image, static_cast<int>(f.X(p.hip)), static_cast<int>(f.Y(p.hip)), r.torso, Shade(ink::kSecond, 3));
  int hx = static_cast<int>(std::lround(f.X(p.head)));
  int hy = static_cast<int>(std::lround(f.Y(p.head)));
  if (look.squareHead) {
    RectFill(image, {hx - r.head, hy - r.head, 2 * r.head + 1, 2 * r.head + 1}, ink::kSkin + 2);
    RectFill(image, {hx - r.head, hy - r.head, 2 * r.head + 1, r.head / 2 + 1}, Shade(ink::kAccent, 2));
  } else {
    CircleFill(image, hx, hy, r.head, ink::kSkin + 2);
    CircleFill(image, hx - 1, hy - r.head / 2, r.head / 2 + 1, Shade(ink::kAccent, 2));
  }
  // The eye looks the way the figure faces.
  RectFill(image, {hx + r.head / 2, hy, 2, 2}, ink::kEye);
  limb(p.hip, p.kneeFront, p.footFront, Shade(ink::kSecond, 5), r.limb);
  limb(p.neck, p.elbowFront, p.handFront, Shade(ink::kMain, 6), r.limb);
  CircleFill(image, static_cast<int>(f.X(p.handFront)), static_cast<int>(f.Y(p.handFront)), r.limb + 1, ink::kSkin + 3);
  // A non-zero emblem is drawn at 60 percent of the way from hip to neck. Its glyph scale is the
  // caller's scale rounded, at least 1.
  if (emblem != 0) {
    Joint chest = Lerp(p.hip, p.neck, 0.6);
    int scaleInt = std::max(1, static_cast<int>(std::lround(scale)));
    GlyphStretch(image, static_cast<int>(f.X(chest)) - 2 * scaleInt, static_cast<int>(f.Y(chest)) - 3 * scaleInt,
                 emblem, scaleInt, scaleInt, ink::kWhite);
  }
}

ColourTable ClassColours(const ClassLook& look, bool alternate) {
  // Each pass adds one colour variant, with hues turned a further 60 degrees per pass. Alternate
  // tables shift every hue by 25 and raise saturation. PicturesWrite slices the alternate table
  // into 40-entry blocks, one per pass.
  ColourTable table;
  for (int v = 0; v < 6; ++v) {
    double hue = look.hue + 60.0 * v + (alternate ? 25.0 : 0.0);
    double hue2 = look.hue2 + 60.0 * v + (alternate ? 25.0 : 0.0);
    double sat = alternate ? 0.95 : 0.7;
    table.push_back({255, 0, 255});
    RampAppend(table, {120, 70, 40}, {255, 215, 180}, 4);
    for (int i = 0; i < 8; ++i) table.push_back(Hsv(hue, sat, 0.25 + 0.1 * i));
    for (int i = 0; i < 8; ++i) table.push_back(Hsv(hue2, sat * 0.8, 0.22 + 0.1 * i));
    for (int i = 0; i < 6; ++i) table.push_back(Hsv(hue + 180.0, 0.6, 0.35 + 0.12 * i));
    RampAppend(table, {60, 60, 70}, {200, 200, 210}, 4);
    table.push_back({10, 10, 16});
    table.push_back({255, 255, 255});
    table.push_back({255, 240, 60});
    table.push_back({255, 160, 40});
    table.push_back({255, 60, 40});
    table.push_back({255, 255, 200});
    table.push_back({20, 20, 40});
    table.push_back(Hsv(hue, 0.3, 0.9));
    table.push_back(Hsv(hue2, 0.3, 0.9));
  }
  return table;
}

CharacterBuilder::CharacterBuilder(const ClassInfo& info) : info_(info) {}

int CharacterBuilder::PictureAdd(Image image) {
  // Throws once pictureMax + 1 records exist, so valid indices run 0..pictureMax. The return value
  // is the new record's index.
  if (static_cast<int>(records_.size()) > info_.pictureMax) {
    throw std::runtime_error(info_.dataName + ": more pictures than pictureMax + 1");
  }
  records_.push_back(PictureRecordRunLength(image, kRunBase));
  return static_cast<int>(records_.size()) - 1;
}

namespace {

std::string PoseKey(const Pose& p, const std::string& label, bool attacking) {
  // Joints are rounded to half units, so poses that differ by less than that share one picture.
  // The label is part of the key, so second-form or differently labelled frames get their own
  // pictures.
  std::ostringstream key;
  key << label << '|' << attacking << '|' << static_cast<int>(p.strike) << '|' << p.lying;
  for (const Joint* j : {&p.hip, &p.neck, &p.head, &p.elbowFront, &p.handFront, &p.elbowBack, &p.handBack, &p.kneeFront,
                         &p.footFront, &p.kneeBack, &p.footBack}) {
    key << '|' << std::lround(j->x * 2) << ',' << std::lround(j->y * 2);
  }
  return key.str();
}

void BoxesSet(PatternFrameData& frame, const FigureBoxes& b, bool attacking) {
  for (int i = 0; i < 3; ++i) frame.hurtBoxes[i] = b.hurt[i];
  frame.pushBox = b.push;
  // The attack box is copied only for attacking frames, so its slot keeps its default value
  // otherwise.
  if (attacking) frame.attackBoxes[0] = b.attack;
}

void AttackSet(PatternFrameData& frame, const Attack& a) {
  frame.damage = a.damage;
  frame.guardDamage = a.guardDamage;
  frame.attackFlags = a.attackFlags;
  frame.airReaction = a.airReaction;
  frame.hitReaction = a.hitReaction;
  frame.juggleWindow = a.juggleWindow;
  frame.powerGainHit = a.powerGainHit;
  frame.powerGainGuard = a.powerGainGuard;
  // The file keeps knockback x with the opposite sign.
  frame.knockbackX = static_cast<int16_t>(-a.knockbackX);
  frame.knockbackY = static_cast<int16_t>(a.knockbackY);
  frame.sparkType = static_cast<uint16_t>(a.sparkType);
  frame.hitSound = static_cast<uint16_t>(a.hitSound);
  frame.attackerHitStop = a.attackerHitStop;
  frame.defenderHitStop = a.defenderHitStop;
  frame.prorationFactor = a.prorationFactor;
}

}  // namespace

void CharacterBuilder::Sequence(int id, int rank, int cancelLevel, const std::vector<FrameDef>& frames,
                                const std::string& familyLabel) {
  PatternData pattern;
  pattern.id = id;
  pattern.rank = rank;
  pattern.cancelLevel = cancelLevel;
  // The label is familyLabel or else the id, prefixed with labelMark_. Ids sharing a family label
  // can therefore share pictures for equal poses.
  const std::string label = labelMark_ + (familyLabel.empty() ? std::to_string(id) : familyLabel);
  const double scale = info_.look.height;
  Radii radii = RadiiOf(info_.look, scale);
  // Each def is a copy, so the Body default below does not change the caller's frames.
  for (FrameDef def : frames) {
    // An attacking frame whose pose names no limb hits with the whole body.
    if (def.attacking && def.pose.strike == Strike::None) {
      def.pose.strike = Strike::Body;
      def.pose.strikeSize = 16;
    }
    // The picture is cut to the figure (and its attack box) with room for the
    // label above; the anchor moves with the cut.
    Frame2D probe{0, 0, scale};
    // This first pass with anchor (0,0) only measures extents in pixels relative to the hip. E.g.
    // x1 -10 and y1 -90 give anchor (13,103) for the second pass.
    FigureBoxes b0 = BoxesOf(def.pose, probe, radii, info_.look.build);
    int x1 = std::min({b0.hurt[0].x1, b0.hurt[1].x1, b0.push.x1});
    int y1 = std::min({b0.hurt[0].y1, b0.hurt[1].y1, b0.push.y1});
    int x2 = std::max({b0.hurt[0].x2, b0.hurt[1].x2, b0.push.x2});
    int y2 = std::max({b0.hurt[0].y2, b0.hurt[1].y2, b0.push.y2});
    if (!b0.hurt[2].Empty()) x2 = std::max(x2, b0.hurt[2].x2);
    if (def.attacking && !b0.attack.Empty()) {
      x1 = std::min(x1, b0.attack.x1);
      y1 = std::min(y1, b0.attack.y1);
      x2 = std::max(x2, b0.attack.x2);
      y2 = std::max(y2, b0.attack.y2);
    }
    const int margin = 3;
    const int labelRows = 10;
    // The width is kept wide enough for the label at 6 pixels per character plus 4.
    int width = std::max(x2 - x1 + 2 * margin, 6 * static_cast<int>(label.size()) + 4);
    int height = y2 - y1 + 2 * margin + labelRows;
    Frame2D f{static_cast<double>(margin - x1), static_cast<double>(margin + labelRows - y1), scale};
    FigureBoxes b = BoxesOf(def.pose, f, radii, info_.look.build);
    std::string key = PoseKey(def.pose, label, def.attacking);
    auto found = pictureByKey_.find(key);
    int picture = 0;
    if (found != pictureByKey_.end()) {
      picture = found->second;
    } else {
      // The picture is drawn only on a key miss; a hit reuses the stored index and skips drawing.
      Image image(width, height, ink::kKey);
      FigureDraw(image, info_.look, def.pose, f.ax, f.ay, 1.0, info_.look.mark);
      if (def.attacking && !b.attack.Empty()) {
        RectFrame(image, {b.attack.x1, b.attack.y1, b.attack.x2 - b.attack.x1, b.attack.y2 - b.attack.y1},
                  ink::kStrike);
      }
      Label(image, {1, 1, width - 2, 8}, label, ink::kBlack, -1, 1, TextAlign::Left);
      image.Set(0, 0, ink::kKey);
      picture = PictureAdd(std::move(image));
      pictureByKey_[key] = picture;
    }
    PatternFrameData frame = PatternFrame(def.duration, picture);
    frame.width = width;
    frame.height = height;
    frame.anchorX = static_cast<int32_t>(std::lround(f.ax));
    frame.anchorY = static_cast<int32_t>(std::lround(f.ay));
    frame.flags = def.flags;
    BoxesSet(frame, b, def.attacking);
    if (def.narrowPush) {
      // A narrow push box shrinks to 2 pixels around the anchor, keeping its height.
      frame.pushBox.x1 = frame.anchorX - 1;
      frame.pushBox.x2 = frame.anchorX + 1;
    }
    if (def.attacking) AttackSet(frame, def.attack);
    pattern.frames.push_back(frame);
  }
  patterns_[id] = pattern;
}

namespace {

Image ShapeDraw(Shape shape, int size, double phase, bool attacking, int& ax, int& ay) {
  // Pillars are half as wide and twice as tall, beams the reverse, and puff, chunk and spark are
  // at least 8 square. A Pillar of size 16 is 8 by 32.
  int w = size;
  int h = size;
  if (shape == Shape::Pillar) {
    w = size / 2;
    h = size * 2;
  } else if (shape == Shape::Beam) {
    w = size * 2;
    h = size / 2;
  } else if (shape == Shape::Puff || shape == Shape::Chunk || shape == Shape::Spark) {
    w = h = std::max(8, size);
  }
  Image p(w, h, ink::kKey);
  ax = w / 2;
  // The anchor is returned through ax and ay: bottom centre for Pillar, the centre for every other
  // shape.
  ay = shape == Shape::Pillar ? h - 1 : h / 2;
  int r = std::max(2, std::min(w, h) / 2 - 1);
  switch (shape) {
    case Shape::Orb:
      CircleFill(p, w / 2, h / 2, r, Shade(ink::kAccent, 2));
      CircleFill(p, w / 2, h / 2, std::max(1, r * 2 / 3), Shade(ink::kAccent, 5));
      CircleFrame(p, w / 2, h / 2, r, ink::kWhite);
      break;
    case Shape::Puff:
      CircleFill(p, w / 2, h / 2, std::max(1, static_cast<int>(r * (1 - 0.5 * phase))), Shade(ink::kGrey, 3));
      break;
    case Shape::Wave:
      for (int k = 0; k < 3; ++k) {
        CircleFrame(p, w / 4, h / 2, std::max(1, r - 4 * k + static_cast<int>(4 * phase)), Shade(ink::kAccent, 5 - k));
      }
      RectFill(p, {0, 0, w / 4, h}, ink::kKey);
      break;
    case Shape::Pillar:
      RectFill(p, {2, static_cast<int>(h * (0.3 - 0.3 * phase)), w - 4, h}, Shade(ink::kAccent, 3));
      RectFrame(p, {1, 1, w - 2, h - 2}, Shade(ink::kAccent, 5));
      break;
    case Shape::Beam:
      RectFill(p, {0, 2, w, h - 4}, Shade(ink::kAccent, 4));
      RectFill(p, {0, h / 2 - 1, w, 2}, ink::kWhite);
      break;
    case Shape::Star:
      for (int ray = 0; ray < 6; ++ray) {
        double a = ray * kPi / 3 + phase * kPi;
        ThickLine(p, w / 2.0, h / 2.0, w / 2.0 + r * std::cos(a), h / 2.0 + r * std::sin(a), 1, Shade(ink::kAccent, 5));
      }
      break;
    case Shape::Spark:
      CircleFrame(p, w / 2, h / 2, std::max(1, static_cast<int>(r * (0.4 + 0.6 * phase))), ink::kStrike);
      break;
    case Shape::Mark:
      RectFill(p, {0, 0, w, h}, Shade(ink::kMain, 1));
      RectFrame(p, {0, 0, w, h}, ink::kWhite);
      Label(p, {0, 0, w, h}, "!", ink::kWhite, -1, 0);
      break;
    case Shape::Chunk:
      RectFill(p, {w / 4, h / 4, w / 2, h / 2}, Shade(ink::kGrey, 1 + static_cast<int>(phase * 2)));
      break;
  }
  if (attacking) RectFrame(p, {0, 0, w, h}, ink::kStrike);
  p.Set(0, 0, ink::kKey);
  return p;
}

}  // namespace

void CharacterBuilder::ObjectSequence(int id, int rank, const std::vector<ObjectFrameDef>& frames) {
  PatternData pattern;
  pattern.id = id;
  pattern.rank = rank;
  for (const ObjectFrameDef& def : frames) {
    int ax = 0;
    int ay = 0;
    Image image = ShapeDraw(def.shape, def.size, def.phase, def.attacking, ax, ay);
    std::ostringstream key;
    // Phase is keyed in hundredths, so phases closer than that reuse one picture.
    key << "obj|" << static_cast<int>(def.shape) << '|' << def.size << '|' << std::lround(def.phase * 100) << '|'
        << def.attacking;
    auto found = pictureByKey_.find(key.str());
    int picture = found != pictureByKey_.end() ? found->second : PictureAdd(image);
    pictureByKey_[key.str()] = picture;
    PatternFrameData frame = PatternFrame(def.duration, picture);
    frame.width = image.width();
    frame.height = image.height();
    frame.anchorX = ax;
    frame.anchorY = ay;
    // Attacking frames use the whole picture as attack, hurt and push box. Other frames keep the
    // default boxes.
    Box whole{0, 0, image.width(), image.height()};
    if (def.attacking) {
      frame.attackBoxes[0] = whole;
      frame.hurtBoxes[0] = whole;
      frame.pushBox = whole;
      AttackSet(frame, def.attack);
    }
    pattern.frames.push_back(frame);
  }
  patterns_[id] = pattern;
}

void CharacterBuilder::PictureSequence(int id, const Image& picture, int anchorX, int anchorY, int duration) {
  PatternData pattern;
  pattern.id = id;
  // Unlike the other sequence builders, this always adds a fresh picture without a key lookup.
  PatternFrameData frame = PatternFrame(duration, PictureAdd(picture));
  frame.width = picture.width();
  frame.height = picture.height();
  frame.anchorX = anchorX;
  frame.anchorY = anchorY;
  pattern.frames.push_back(frame);
  patterns_[id] = pattern;
}

// Every later Sequence label gets this prefix, so second-form poses never reuse first-form
// pictures.
void CharacterBuilder::SecondFormBegin() { labelMark_ = "2:"; }

void CharacterBuilder::SequenceLengthen(int id, int frames, const std::vector<int>& atLeast) {
  auto found = patterns_.find(id);
  if (found == patterns_.end() || found->second.frames.empty()) return;
  std::vector<PatternFrameData>& list = found->second.frames;
  while (static_cast<int>(list.size()) < frames) list.push_back(list.back());
  for (size_t f = 0; f < list.size() && f < atLeast.size(); ++f) list[f].duration = std::max(list[f].duration, atLeast[f]);
}

void CharacterBuilder::LastFrameLonger(int id, int extra) {
  auto found = patterns_.find(id);
  if (found == patterns_.end() || found->second.frames.empty()) return;
  found->second.frames.back().duration += extra;
}

// Total duration in ticks of all frames; an unknown id counts as 0.
int CharacterBuilder::Length(int id) const {
  auto found = patterns_.find(id);
  if (found == patterns_.end()) return 0;
  int length = 0;
  for (const PatternFrameData& frame : found->second.frames) length += frame.duration;
  return length;
}

void CharacterBuilder::PicturesWrite(DataWriter& out) const {
  const std::string& name = info_.dataName;
  // The main file uses the full non-alternate table; the alternates go only to the .pal files.
  PictureFileBuilder file(ClassColours(info_.look, false));
  for (const std::string& record : records_) file.AddRecordBytes(record);
  // The loader decodes pictures 0..pictureMax; the ones no sequence shows
  // are the smallest picture there is.
  Image unused(1, 1, ink::kKey);
  while (static_cast<int>(file.count()) <= info_.pictureMax) file.Add(unused, kRunBase);
  out.File(name + "\\" + name + ".dat", file.Bytes());
  ColourTable alternate = ClassColours(info_.look, true);
  for (int n = 1; n <= 6; ++n) {
    // Palette file n takes alternate entries 40(n-1) through 40n-1.
    ColourTable pal(alternate.begin() + 40 * (n - 1), alternate.begin() + 40 * n);
    out.File(name + "\\" + name + std::to_string(n) + ".pal", PaletteFileBytes(pal));
  }
}

void CharacterBuilder::PatternsWrite(DataWriter& out, const std::string& fileName) const {
  std::vector<PatternData> patterns;
  // Every pattern added so far goes into each file. A later extra file therefore also holds the
  // earlier patterns plus any added by the second form.
  for (const auto& [id, pattern] : patterns_) patterns.push_back(pattern);
  out.File(info_.dataName + "\\" + fileName, PatternFileBytes(patterns));
}

void ClassPatternsAndPicturesWrite(DataWriter& out, const ClassInfo& info) {
  CharacterBuilder builder(info);
  CommonStates(builder);
  CommonObjects(builder);
  if (info.moves != nullptr) info.moves(builder);
  builder.PatternsWrite(out, info.dataName + ".pat");
  // An extra file named by the profile's secondPatternFile triggers the second-form moves just
  // before that file is written.
  const char* second = info.profile != nullptr ? info.profile->secondPatternFile : nullptr;
  for (const std::string& extra : info.extraPatternFiles) {
    if (second != nullptr && extra == second) {
      builder.SecondFormBegin();
      SecondFormMoves(builder);
    }
    builder.PatternsWrite(out, extra);
  }
  // Last: the second form adds pictures of its own.
  builder.PicturesWrite(out);
}

}  // namespace datagen
