// system\effect\effect.dat (920 pictures) and effect.pat (one sequence per
// effect type). Every type the fight spawns has a sequence with finite
// durations; the announcer chain's types are long enough for the frames the
// chain steps to (type 27 reaches frame 26, type 5 frame 15), so a round
// always begins.
#include <cmath>
#include <string>
#include <vector>

#include "datakit/pattern_writer.h"
#include "korvantis_data/art.h"
#include "korvantis_data/parts.h"

namespace datagen {
namespace {

using namespace datakit;

// Builds the effect picture sheet and the effect pattern file. For each of the 128 effect types,
// TypeOf picks a drawing kind, a frame count, a frame duration, a text and a colour. Draw renders
// seven pictures of that kind at rising phases. EffectsWrite adds each picture to the sheet as
// soon as it is drawn, so type t owns pictures t*7 to t*7+6, and writes a pattern whose frames
// point at them. The 896 pictures the types make are then padded with numbered fillers up to 920.
constexpr int kEffectTypes = 128;
// Each pattern frame names picture type*7+j, so every type must add exactly this many pictures, in
// order, for the numbering to hold.
constexpr int kPicturesPerType = 7;
// The sheet's full picture count; the loop near the end pads up to it.
constexpr int kEffectPictures = 920;
constexpr uint8_t kEffectRunBase = 81;

enum class Fx { Spark, Guard, Impact, Ring, Particle, Debris, Announce, Digit, Flash, Knockout, Super, Dust, Generic };

struct FxType {
  Fx kind = Fx::Generic;
  int frames = 6;
  int duration = 2;  // frames of the main loop per pattern frame
  std::string text;
  uint8_t colour = sys::kYellow;
};

// Explicit cases come first, then ranges: 34..45 are particles cycling six colours (type 41 gives
// (41-34)%6 = 1, orange), and 56..65 are digits (type 59 gives "3"). Every other type, such as 20,
// 28 or 32, becomes a generic ring labelled with its number ("FX20").
FxType TypeOf(int type) {
  auto make = [](Fx kind, int frames, int duration, std::string text, uint8_t colour) {
    return FxType{kind, frames, duration, std::move(text), colour};
  };
  switch (type) {
    case 0: return make(Fx::Spark, 6, 2, "HIT", sys::kYellow);
    case 1: return make(Fx::Ring, 8, 2, "HEAT", sys::kOrange);
    case 2: return make(Fx::Guard, 6, 2, "GUARD", sys::kBlue + 5);
    case 3: return make(Fx::Impact, 6, 2, "", sys::kGold + 5);
    case 4: return make(Fx::Ring, 8, 2, "", sys::kAlarm);
    case 5: return make(Fx::Announce, 16, 2, "ROUND", sys::kWhite);
    case 6: return make(Fx::Flash, 6, 2, "", sys::kWhite);
    case 7: return make(Fx::Flash, 6, 2, "", sys::kYellow);
    case 8: return make(Fx::Ring, 6, 2, "", sys::kCyan + 5);
    case 9: return make(Fx::Ring, 8, 2, "BURST", sys::kPurple + 5);
    case 10: return make(Fx::Particle, 8, 2, "", sys::kYellow);
    case 11: return make(Fx::Spark, 6, 2, "", sys::kYellow);
    case 12: return make(Fx::Spark, 6, 2, "", sys::kOrange);
    case 13: return make(Fx::Spark, 6, 2, "", sys::kAlarm);
    case 14: return make(Fx::Spark, 6, 2, "", sys::kCyan + 5);
    case 15: return make(Fx::Spark, 6, 2, "", sys::kGreen);
    case 16: return make(Fx::Spark, 6, 2, "", sys::kPurple + 5);
    case 17: return make(Fx::Guard, 6, 2, "JUST", sys::kWhite);
    case 18: return make(Fx::Announce, 10, 2, "GO!", sys::kYellow);
    case 19: return make(Fx::Knockout, 30, 3, "K.O.", sys::kAlarm);
    case 21: return make(Fx::Announce, 8, 3, "READY", sys::kWhite);
    case 22: return make(Fx::Announce, 8, 2, "SET", sys::kSky + 5);
    case 23: return make(Fx::Announce, 8, 2, "SET", sys::kSky + 7);
    case 24: return make(Fx::Announce, 8, 2, "FIGHT", sys::kYellow);
    case 25: return make(Fx::Announce, 8, 2, "FIGHT", sys::kAmber);
    case 26: return make(Fx::Ring, 8, 2, "", sys::kWhite);
    // Twenty-seven frames, so frames 0..26 exist for the announcer chain to step through.
    case 27: return make(Fx::Announce, 27, 2, "KORVANTIS", sys::kGold + 6);
    case 31: return make(Fx::Dust, 6, 2, "", sys::kGrey + 6);
    case 33: return make(Fx::Ring, 8, 2, "EX", sys::kGold + 6);
    case 46:
    case 47: return make(Fx::Debris, 12, 3, "", sys::kRust);
    case 52: return make(Fx::Spark, 8, 2, "", sys::kWhite);
    case 53:
    case 54: return make(Fx::Particle, 10, 2, "", type == 53 ? sys::kCyan + 6 : sys::kPurple + 6);
    case 68: return make(Fx::Super, 10, 2, "SUPER 1", sys::kBlue + 6);
    case 69: return make(Fx::Super, 10, 2, "SUPER 2", sys::kGreen);
    case 70: return make(Fx::Super, 10, 2, "SUPER 3", sys::kAlarm);
    case 71: return make(Fx::Super, 12, 2, "SECRET", sys::kGold + 7);
    default: break;
  }
  if (type >= 34 && type <= 45) {
    const uint8_t colours[] = {sys::kYellow, sys::kOrange, sys::kAmber, sys::kWhite, sys::kCyan + 6, sys::kPink};
    return make(Fx::Particle, 8, 2, "", colours[(type - 34) % 6]);
  }
  if (type >= 56 && type <= 65) {
    return make(Fx::Digit, 12, 2, std::string(1, static_cast<char>('0' + (type - 56))), sys::kYellow);
  }
  return make(Fx::Generic, 6, 2, "FX" + std::to_string(type), sys::kGrey + 7);
}

struct FxPicture {
  Image image;
  int anchorX = 0;
  int anchorY = 0;
};

// Picture j (0..6) of a type: the effect at phase j of its animation.
FxPicture Draw(int type, const FxType& t, int j) {
  // Phase runs from 0 at j = 0 to 1 at j = 6 in steps of a sixth.
  const double phase = j / 6.0;
  const uint8_t c = t.colour;
  switch (t.kind) {
    case Fx::Spark: {
      // Type 52 is the large spark; all other sparks share the 48-pixel square.
      int size = type == 52 ? 72 : 48;
      Image p(size, size, sys::kKey);
      double centre = size / 2.0;
      double r = (0.25 + 0.7 * phase) * centre;
      for (int ray = 0; ray < 8; ++ray) {
        // Adding the phase to each ray's angle turns the star a little on every picture, and only
        // the even rays are drawn thick.
        double a = ray * kPi / 4 + phase;
        ThickLine(p, centre, centre, centre + r * std::cos(a), centre + r * std::sin(a), ray % 2 == 0 ? 1 : 0, c);
      }
      CircleFill(p, size / 2, size / 2, static_cast<int>(3 * (1 - phase)) + 1, sys::kWhite);
      // The text shows only on pictures 0..3, so it disappears before the spark fades.
      if (!t.text.empty() && j < 4) Label(p, {0, size - 9, size, 8}, t.text, sys::kWhite, -1, 1);
      return {p, size / 2, size / 2};
    }
    case Fx::Guard: {
      Image p(40, 48, sys::kKey);
      int r = 10 + j * 2;
      // Three rings grow by two pixels per picture around a centre near the left edge, in entries
      // c, c-1 and c-2.
      for (int k = 0; k < 3; ++k) CircleFrame(p, 8, 24, r - 4 * k, static_cast<uint8_t>(c - k));
      // Clearing the left strip cuts away the part of the rings left of their centre, so only the
      // arcs facing right remain.
      RectFill(p, {0, 0, 8, 48}, sys::kKey);
      Label(p, {0, 0, 40, 8}, t.text, sys::kWhite, -1, 1);
      return {p, 20, 24};
    }
    case Fx::Impact:
    case Fx::Dust: {
      Image p(64, 32, sys::kKey);
      for (int k = -2; k <= 2; ++k) {
        // Puffs shrink toward the sides: at phase 0 the centre one has radius 4 and the outer ones
        // 2, and by phase 1 these grow to 10 and 8. The clamp keeps every radius at least 1.
        int r = 4 + static_cast<int>(6 * phase) - (k < 0 ? -k : k);
        // Dust steps down one grey entry every two pictures, from kGrey+6 at j = 0 to kGrey+3 at j
        // = 6.
        CircleFill(p, 32 + k * static_cast<int>(6 + 8 * phase), 26 - static_cast<int>(8 * phase), r > 1 ? r : 1,
                   t.kind == Fx::Dust ? static_cast<uint8_t>(sys::kGrey + 6 - j / 2) : c);
      }
      return {p, 32, 28};
    }
    case Fx::Ring:
    case Fx::Flash: {
      int size = t.kind == Fx::Flash ? 96 : 80;
      Image p(size, size, sys::kKey);
      // The radius grows from 6 toward the edge. For an 80-pixel ring at phase 1 it is 6 + 32 =
      // 38.
      int r = 6 + static_cast<int>((size / 2 - 8) * phase);
      CircleFrame(p, size / 2, size / 2, r, c);
      CircleFrame(p, size / 2, size / 2, r - 1, c);
      if (t.kind == Fx::Flash) CircleFill(p, size / 2, size / 2, r / 3, sys::kPale);
      if (!t.text.empty()) Label(p, {0, size / 2 - 4, size, 8}, t.text, sys::kWhite, -1, 1);
      return {p, size / 2, size / 2};
    }
    case Fx::Particle: {
      Image p(8, 8, sys::kKey);
      // The dot shrinks with j/2: radius 3, 3, 2, 2, 1, 1, then 0 on the last picture.
      CircleFill(p, 4, 4, 3 - j / 2 > 0 ? 3 - j / 2 : 0, c);
      return {p, 4, 4};
    }
    case Fx::Debris: {
      Image p(12, 12, sys::kKey);
      double a = phase * kPi;
      ThickLine(p, 6 - 4 * std::cos(a), 6 - 4 * std::sin(a), 6 + 4 * std::cos(a), 6 + 4 * std::sin(a), 1, c);
      return {p, 6, 6};
    }
    case Fx::Announce:
    case Fx::Knockout: {
      bool ko = t.kind == Fx::Knockout;
      Image p(ko ? 200 : 240, ko ? 64 : 48, sys::kKey);
      // The text grows in over the first pictures, then holds.
      int scale = std::min(ko ? 6 : 4, 1 + j);
      Label(p, {2, 2, p.width() - 4, p.height() - 4}, t.text, c, -1, scale);
      // The border alternates between two greys on even and odd pictures, so it blinks as the
      // pattern plays.
      RectFrame(p, {0, 0, p.width(), p.height()}, j % 2 == 0 ? sys::kGrey + 6 : sys::kGrey + 3);
      p.Set(0, 0, sys::kKey);
      return {p, p.width() / 2, p.height() / 2};
    }
    case Fx::Digit: {
      Image p(48, 48, sys::kKey);
      Label(p, {0, 0, 48, 48}, t.text, c, -1, 6);
      return {p, 24, 24};
    }
    case Fx::Super: {
      Image p(120, 120, sys::kKey);
      int r = 10 + static_cast<int>(48 * phase);
      for (int k = 0; k < 3; ++k) CircleFrame(p, 60, 60, r - 3 * k, c);
      Label(p, {0, 52, 120, 16}, t.text, sys::kWhite, -1, 2);
      return {p, 60, 60};
    }
    case Fx::Generic: {
      Image p(40, 40, sys::kKey);
      CircleFrame(p, 20, 20, 6 + 2 * j, c);
      Label(p, {0, 16, 40, 8}, t.text, sys::kWhite, -1, 1);
      return {p, 20, 20};
    }
  }
  // Reached only for a value outside the enum; it returns a one-pixel blank picture.
  return {Image(1, 1, sys::kKey), 0, 0};
}

}  // namespace

void EffectsWrite(DataWriter& out) {
  PictureFileBuilder pictures(SystemColours());
  std::vector<PatternData> patterns;
  std::vector<FxPicture> drawn;
  for (int type = 0; type < kEffectTypes; ++type) {
    FxType t = TypeOf(type);
    std::vector<FxPicture> own;
    for (int j = 0; j < kPicturesPerType; ++j) {
      own.push_back(Draw(type, t, j));
      // Adding right after drawing keeps the sheet order equal to type*7+j, which the frame
      // numbers below depend on.
      pictures.Add(own.back().image, kEffectRunBase);
    }
    PatternData pattern;
    pattern.id = type;
    for (int f = 0; f < t.frames; ++f) {
      // Types with up to seven frames map frame f to picture f. Longer ones spread their frames
      // over the seven pictures. For type 19, with 30 frames, frame 15 maps to 15*7/30 = 3. For
      // type 27, frame 26 maps to 182/27 = 6. Because f stays below frames, j never reaches 7.
      int j = t.frames <= kPicturesPerType ? f : f * kPicturesPerType / t.frames;
      const FxPicture& pic = own[static_cast<size_t>(j)];
      PatternFrameData frame = PatternFrame(t.duration, type * kPicturesPerType + j);
      // Each frame takes its size and anchor from the picture it shows, so a picture keeps the
      // same anchor in every frame that uses it.
      frame.width = pic.image.width();
      frame.height = pic.image.height();
      frame.anchorX = pic.anchorX;
      frame.anchorY = pic.anchorY;
      pattern.frames.push_back(frame);
    }
    patterns.push_back(pattern);
  }
  // The sheet holds 920 pictures; the ones no type shows are numbered.
  for (int i = static_cast<int>(pictures.count()); i < kEffectPictures; ++i) {
    Image p(32, 16, sys::kKey);
    Label(p, {0, 0, 32, 16}, std::to_string(i), sys::kGrey + 5, -1, 1);
    pictures.Add(p, kEffectRunBase);
  }
  // The sheet is written before the patterns that index into it.
  out.File("system\\effect\\effect.dat", pictures.Bytes());
  out.File("system\\effect\\effect.pat", PatternFileBytes(patterns));
}

}  // namespace datagen
