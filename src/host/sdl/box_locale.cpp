#include "host/sdl/box_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace host::detail {
namespace {

// True when setlocale(LC_ALL, name) would succeed with UTF-8 characters.
// Every category counts: one that names a missing locale makes SDL's
// setlocale fail as a whole, and the C locale stays.
bool LocaleCarriesUtf8(const char* name) {
  locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
  if (!locale) return false;
  const char* codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

// C.UTF-8 comes with Debian's C library itself; the other is the usual one
// on systems without it. The X library knows both.
constexpr const char* kUtf8Locales[] = {"C.UTF-8", "en_US.UTF-8"};

}  // namespace

const char* BoxLocaleFallback() {
  if (LocaleCarriesUtf8("")) return nullptr;
  for (const char* name : kUtf8Locales) {
    if (LocaleCarriesUtf8(name)) return name;
  }
  return nullptr;
}

void BoxLocalePrepare() {
  if (const char* name = BoxLocaleFallback()) setenv("LC_ALL", name, 1);
}

}  // namespace host::detail
