/*
 * Pairs each class profile with a function that constructs its character, and lets the roster find
 * a class by roster index. Make is stamped out once per class, so every table entry shares the
 * ClassMaker signature. BuiltClassOfRoster scans the table in order and returns the first entry
 * whose profile lists the index.
 */
#include "characters/class_registry.h"

#include <new>

#include "characters/bix/character_bix.h"
#include "characters/brustelk/character_brustelk.h"
#include "characters/class_profiles.h"
#include "characters/cubrin/character_cubrin.h"
#include "characters/dolvek/character_dolvek.h"
#include "characters/dov/character_dov.h"
#include "characters/fendro/character_fendro.h"
#include "characters/gorwen/character_gorwen.h"
#include "characters/hoskel/character_hoskel.h"
#include "characters/jask/character_jask.h"
#include "characters/lunket/character_lunket.h"
#include "characters/nuspa/character_nuspa.h"
#include "characters/plinto/character_plinto.h"
#include "characters/polv/character_polv.h"
#include "characters/quenda/character_quenda.h"
#include "characters/tilbor/character_tilbor.h"
#include "characters/trovel/character_trovel.h"
#include "characters/verdo/character_verdo.h"
#include "characters/vut/character_vut.h"
#include "characters/welta/character_welta.h"

namespace {

// Running out of memory gives no character instead of throwing: the fight
// then cannot start, and the loading screen goes back.
template <typename C>
CharacterBase* Make(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                    Sound* sound, int8_t side) {
  return new (std::nothrow) C(opponentSlot, gameContext, graphics, input, sound, side);
}

// The static check below compares counts only, so keeping each profile beside its own class, in
// the order of class_profiles.h, rests on this list.
constexpr BuiltClass kBuiltClasses[] = {
    {&kTilborProfile, Make<CharacterTilbor>},
    {&kBixProfile, Make<CharacterBix>},
    {&kDovProfile, Make<CharacterDov>},
    {&kGorwenProfile, Make<CharacterGorwen>},
    {&kVerdoProfile, Make<CharacterVerdo>},
    {&kPolvProfile, Make<CharacterPolv>},
    {&kBrustelkProfile, Make<CharacterBrustelk>},
    {&kDolvekProfile, Make<CharacterDolvek>},
    {&kQuendaProfile, Make<CharacterQuenda>},
    {&kPlintoProfile, Make<CharacterPlinto>},
    {&kHoskelProfile, Make<CharacterHoskel>},
    {&kVutProfile, Make<CharacterVut>},
    {&kLunketProfile, Make<CharacterLunket>},
    {&kFendroProfile, Make<CharacterFendro>},
    {&kJaskProfile, Make<CharacterJask>},
    {&kNuspaProfile, Make<CharacterNuspa>},
    {&kTrovelProfile, Make<CharacterTrovel>},
    {&kCubrinProfile, Make<CharacterCubrin>},
    {&kWeltaProfile, Make<CharacterWelta>},
};

static_assert(std::size(kBuiltClasses) == std::size(kClassProfiles), "every listed profile has its class");

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const BuiltClass> BuiltClasses() { return kBuiltClasses; }

const BuiltClass* BuiltClassOfRoster(int rosterIndex) {
  for (const BuiltClass& built : kBuiltClasses) {
    for (uint8_t index : built.profile->rosterIndices) {
      // If two profiles listed the same index, the earlier table entry would win.
      if (index == rosterIndex) return &built;
    }
  }
  // Also reached for any index below 0 or above 255, since a uint8_t roster entry can never equal
  // it.
  return nullptr;
}
