/*
 * Copies a class profile's identity onto a character: its data name, picture and win-quote counts,
 * quote opponents and grab points.
 */
#include "character/class_identity.h"

#include <cstring>

#include "character/character_base.h"
#include "character/class_profile.h"

// Ties the loop count in GrabPointsApply to the size of the profile's grab point array, so the
// loop reads no further than the array.
static_assert(kGrabPointCount == sizeof(ClassProfile::grabPoints) / sizeof(GrabPoint));

void ClassIdentityApply(CharacterBase& c, const ClassProfile& profile) {
  // The name always ends inside the field, however long the profile's is.
  std::strncpy(c.dataName, profile.dataName, sizeof c.dataName - 1);
  c.dataName[sizeof c.dataName - 1] = '\0';
  c.pictureMax = profile.pictureMax;
  c.winQuoteCount = profile.winQuoteCount;
  for (const QuoteOpponent& q : profile.quoteOpponents) {
    // Entries out of range are skipped; slots no entry names keep their earlier values.
    if (q.entry < kWinQuoteOpponentCount) c.winQuoteOpponents[q.entry] = q.rosterIndex;
  }
  GrabPointsApply(c, profile);
}

void GrabPointsApply(CharacterBase& c, const ClassProfile& profile) {
  for (int i = 0; i < kGrabPointCount; ++i) {
    c.grabPointX[i] = profile.grabPoints[i].x;
    c.grabPointY[i] = profile.grabPoints[i].y;
  }
}
