#include "host/sdl/box_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The variables setlocale(LC_ALL, "") reads, saved and put back around each
// case so that no case leaks into the next.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"};

class BoxLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) Put(kLocaleVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    setlocale(LC_ALL, "C");
  }
  static void Put(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

struct EnvironmentCase {
  const char* what;
  const char* lcAll;
  const char* lcCtype;
  const char* lcMessages;
  const char* lang;
  bool ownLocaleKept;  // the environment already carries UTF-8
};

// "xx_XX.UTF-8" names a locale that is not installed.
constexpr EnvironmentCase kEnvironments[] = {
    {"a desktop's UTF-8 language", nullptr, nullptr, nullptr, "C.UTF-8", true},
    {"UTF-8 forced for every category", "C.UTF-8", nullptr, nullptr, "C", true},
    {"UTF-8 for the character type alone", nullptr, "C.UTF-8", nullptr, "C", true},
    {"nothing set", nullptr, nullptr, nullptr, nullptr, false},
    {"the C locale forced over a UTF-8 language", "C", nullptr, nullptr, "C.UTF-8", false},
    {"POSIX", nullptr, nullptr, nullptr, "POSIX", false},
    {"a language that is not installed", nullptr, nullptr, nullptr, "xx_XX.UTF-8", false},
    {"one category naming a missing locale", nullptr, nullptr, "xx_XX.UTF-8", "C.UTF-8", false},
};

TEST_F(BoxLocale, TheBoxProcessGetsUtf8WhateverTheEnvironmentNames) {
  for (const EnvironmentCase& c : kEnvironments) {
    SCOPED_TRACE(c.what);
    Put("LC_ALL", c.lcAll);
    Put("LC_CTYPE", c.lcCtype);
    Put("LC_MESSAGES", c.lcMessages);
    Put("LANG", c.lang);

    const char* fallback = host::detail::BoxLocaleFallback();
    if (c.ownLocaleKept) {
      EXPECT_EQ(fallback, nullptr);
    } else {
      ASSERT_NE(fallback, nullptr);
    }
    host::detail::BoxLocalePrepare();
    // What the box does first: take the locale the environment names.
    ASSERT_NE(setlocale(LC_ALL, ""), nullptr);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    setlocale(LC_ALL, "C");
    // A working choice of the player's stays as it was.
    if (c.ownLocaleKept) {
      const char* lcAll = std::getenv("LC_ALL");
      EXPECT_STREQ(lcAll ? lcAll : "(unset)", c.lcAll ? c.lcAll : "(unset)");
    }
  }
}

}  // namespace
