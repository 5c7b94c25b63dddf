// The built classes: each profile with the constructor of its class. The
// roster factory finds the class of a roster index here, through the
// roster entries of the profiles.
#pragma once

#include <cstdint>
#include <span>

#include "character/class_profile.h"

class CharacterBase;
class GameContext;
class Graphics;
class Input;
class Sound;

// A new character of the class for `side`, facing whatever is in
// opponentSlot; null when memory runs out.
using ClassMaker = CharacterBase* (*)(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics,
                                      Input* input, Sound* sound, int8_t side);

struct BuiltClass {
  const ClassProfile* profile;
  ClassMaker make;
};

// Every built class, in the order of class_profiles.h.
std::span<const BuiltClass> BuiltClasses();

// The built class a roster index names (its profile lists the index); null
// for an index of a class not built yet or outside the roster.
const BuiltClass* BuiltClassOfRoster(int rosterIndex);
