// The locale SDL's X11 message boxes draw their text in.
#pragma once

namespace host::detail {

// SDL draws a box in the locale the environment names (it calls
// setlocale(LC_ALL, "") in the process that shows the box) and hands the
// UTF-8 text to the X server's fonts through that locale's character sets.
// A locale without UTF-8 -- none set, "C", "POSIX", or one that is not
// installed, which leaves the C locale in force -- cannot carry the game's
// Japanese texts: the box then shows only what comes before the first
// Japanese character.
//
// The locale the environment must name for the boxes, or null when its own
// already carries UTF-8 (or when no UTF-8 locale is installed to fall back
// on).
const char* BoxLocaleFallback();

// Names the fallback in LC_ALL when one is needed. The game itself never
// reads the environment's locale, so only the boxes see the change. Called
// before any other thread runs, since the environment is not thread-safe.
void BoxLocalePrepare();

}  // namespace host::detail
