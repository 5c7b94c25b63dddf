// The profiles of every class built so far, in roster order of their first
// index. korvantis-data and the tests read this list without the game; the
// game pairs each profile with its class in class_registry.cpp.
//
// A class joins the game by being listed here and there.
#pragma once

#include "characters/bix/bix_profile.h"
#include "characters/brustelk/brustelk_profile.h"
#include "characters/cubrin/cubrin_profile.h"
#include "characters/dolvek/dolvek_profile.h"
#include "characters/dov/dov_profile.h"
#include "characters/fendro/fendro_profile.h"
#include "characters/gorwen/gorwen_profile.h"
#include "characters/hoskel/hoskel_profile.h"
#include "characters/jask/jask_profile.h"
#include "characters/lunket/lunket_profile.h"
#include "characters/nuspa/nuspa_profile.h"
#include "characters/plinto/plinto_profile.h"
#include "characters/polv/polv_profile.h"
#include "characters/quenda/quenda_profile.h"
#include "characters/tilbor/tilbor_profile.h"
#include "characters/trovel/trovel_profile.h"
#include "characters/verdo/verdo_profile.h"
#include "characters/vut/vut_profile.h"
#include "characters/welta/welta_profile.h"

inline constexpr const ClassProfile* kClassProfiles[] = {
    &kTilborProfile,
    &kBixProfile,
    &kDovProfile,
    &kGorwenProfile,
    &kVerdoProfile,
    &kPolvProfile,
    &kBrustelkProfile,
    &kDolvekProfile,
    &kQuendaProfile,
    &kPlintoProfile,
    &kHoskelProfile,
    &kVutProfile,
    &kLunketProfile,
    &kFendroProfile,
    &kJaskProfile,
    &kNuspaProfile,
    &kTrovelProfile,
    &kCubrinProfile,
    &kWeltaProfile,
};

// The profile of the built class with this data name; null for a class
// not built yet.
constexpr const ClassProfile* ClassProfileFind(const char* dataName) {
  for (const ClassProfile* profile : kClassProfiles) {
    const char* a = profile->dataName;
    const char* b = dataName;
    while (*a != '\0' && *a == *b) ++a, ++b;
    if (*a == *b) return profile;
  }
  return nullptr;
}
