// The classes of the roster as the data set knows them: one entry per class,
// in one table. A built class takes its identity and what its moves need
// from its profile (src/characters/<name>/<name>_profile.h): its sequences
// are written from the profile's table by ProfileMoves, unless the class has
// a hand-written move writer (bix's, bix.cpp). The classes not built yet
// get the common states only (enough to load, stand, walk, jump, guard and
// be hit).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "character/class_profile.h"

namespace datagen {

class CharacterBuilder;

// How a class's figure looks, so that classes can be told apart on screen.
struct ClassLook {
  double hue = 0;     // main colour (degrees)
  double hue2 = 0;    // second colour
  double height = 1;  // body height factor
  double build = 1;   // limb and torso thickness factor
  bool squareHead = false;
  // The letter on the figure's chest and on its portrait. Classes that
  // share an initial (fendro and fendroB, bix and brustelk ...) would
  // otherwise wear the same one, so each class has its own.
  char mark = 0;
};

struct ClassInfo {
  std::string dataName;
  int pictureMax = 0;  // pictures 0..pictureMax in <name>\<name>.dat
  int winQuoteCount = 0;
  // Entries k of winQuoteOpponents that name an opponent: quote 10 + k.
  std::vector<std::pair<int, int>> quoteOpponents;
  ClassLook look;
  // Further pattern files of the class's forms ("tilbor2.pat"): a built
  // class's second form has its own sequences written into it from its
  // profile; the classes not built yet get a copy of their first file.
  std::vector<std::string> extraPatternFiles;
  // The class's own sequences (free states 17..49, attacks, sub-objects),
  // added after the common states; null while its moves are not built.
  void (*moves)(CharacterBuilder& builder) = nullptr;
  // The voices <name>\wave\NN.wav the class plays. Few enough that 65 sound
  // effects, both fighters' voices and the music fit the 150 channels.
  std::vector<int> voices;
  // The built class's profile; null while the class is not built.
  const ClassProfile* profile = nullptr;

  // The win-quote numbers the result screen can ask for.
  std::vector<int> QuoteNumbers() const;
};

// Every class once, in the order of its first roster index.
const std::vector<ClassInfo>& Classes();
// The class a roster index 0..24 builds; null outside.
const ClassInfo* ClassOfRoster(int rosterIndex);
// The most voice files a class may have (150 channels, 65 sound effects, one
// music piece, two fighters).
constexpr int kMaxVoicesPerClass = (150 - 65 - 1) / 2;

// The hand-written move writers.
void BixMoves(CharacterBuilder& builder);
// A built class's sequences from its profile: every sequence its code
// addresses, as long as it needs, with the durations its held frames and
// its outlasting sequences need, and a live attack box of the right kind
// on every striking frame.
void ProfileMoves(CharacterBuilder& builder);
// The same for the second form of a class with two forms, into the second
// form's table (CharacterBuilder::SecondFormBegin), from the profile's
// secondForm; its pictures are labelled with the form as well as the id.
void SecondFormMoves(CharacterBuilder& builder);

}  // namespace datagen
