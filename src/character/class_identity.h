// A class's identity written into a character from its profile.
#pragma once

class CharacterBase;
struct ClassProfile;

// What a class's constructor writes: the data name, the picture count, the
// win-quote data and the grab points. The opponents' quote entries the
// profile leaves out stay as the base constructor left them (none).
void ClassIdentityApply(CharacterBase& character, const ClassProfile& profile);

// The five grab points again, as every FightReset writes them.
void GrabPointsApply(CharacterBase& character, const ClassProfile& profile);
