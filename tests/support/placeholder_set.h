// The placeholder data set as korvantis-data writes it, for the tests that
// play on it. It is generated once, when the test program is built
// (placeholder_data beside it), and copied into each test's own folder:
// generating it takes seconds under the sanitizers, copying it a fraction
// of one, and each test may then write and damage its copy as it likes.
// Without the built set (removed since), a process generates it once for
// itself.
#pragma once

#include <string>

#include "character/class_profile.h"

// The folder of the generated set; nothing may write into it.
const std::string& PlaceholderSet();

// The whole set into folder (made when missing).
void PlaceholderSetCopy(const std::string& folder);

// The battle's share of it: the battle display (system\object.dat), the
// effects and the sounds.
void PlaceholderBattleCopy(const std::string& folder);

// A class's pictures and patterns (those of the class its first roster
// index builds), exactly as the set holds them.
void PlaceholderClassCopy(const ClassProfile& profile, const std::string& folder);
