// The classes of the roster as the data set knows them: one entry per class,
// in one table, so a class's issue finds its place at once. A class whose
// moves are built names its move writer; the others get the common states
// only (enough to load, stand, walk, jump, guard and be hit).
//
// Building a class's data: write <name>.cpp with its move writer (its own
// free states, attacks and sub-objects, as bix.cpp does), name the writer and
// the class's voices in its entry in roster.cpp, and list what its code
// starts in the checker's table of class needs.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace datagen {

class CharacterBuilder;

// How a class's figure looks, so that classes can be told apart on screen.
struct ClassLook {
  double hue = 0;     // main colour (degrees)
  double hue2 = 0;    // second colour
  double height = 1;  // body height factor
  double build = 1;   // limb and torso thickness factor
  bool squareHead = false;
};

struct ClassInfo {
  std::string dataName;
  int pictureMax = 0;  // pictures 0..pictureMax in <name>\<name>.dat
  int winQuoteCount = 0;
  // Entries k of winQuoteOpponents that name an opponent: quote 10 + k.
  std::vector<std::pair<int, int>> quoteOpponents;
  ClassLook look;
  // Further pattern files of the class's forms ("tilbor2.pat").
  std::vector<std::string> extraPatternFiles;
  // The class's own sequences (free states 17..49, attacks, sub-objects),
  // added after the common states; null while its moves are not built.
  void (*moves)(CharacterBuilder& builder) = nullptr;
  // The voices <name>\wave\NN.wav the class plays. Few enough that 65 sound
  // effects, both fighters' voices and the music fit the 150 channels.
  std::vector<int> voices;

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

// The move writers of the built classes.
void BixMoves(CharacterBuilder& builder);

}  // namespace datagen
