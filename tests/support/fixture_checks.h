// Several checks of one behaviour in one test case. CTest runs every test
// case in a sanitizer process of its own, whose start-up costs more than
// most single checks; so a test case may run a group of related checks, each
// still on a fixture of its own, set up and torn down as a test's would be,
// and named in the failures it reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A check: its name in the failures, and what it does on its fixture.
template <class Checks>
using Check = std::pair<std::string, std::function<void(Checks&)>>;

// The fatal failures the running test has reported so far.
inline int FatalFailures() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int n = 0;
  for (int i = 0; i < result->total_part_count(); ++i) n += result->GetTestPartResult(i).fatally_failed() ? 1 : 0;
  return n;
}

template <class Checks>
void EachOnItsOwnFixture(const std::vector<Check<Checks>>& checks) {
  class Fixture final : public Checks {
   public:
    void TestBody() override {}
    void Run(const std::function<void(Checks&)>& check) {
      const int before = FatalFailures();
      this->SetUp();
      // A check that could not be set up is not run; its teardown still is.
      if (FatalFailures() == before) check(*this);
      this->TearDown();
    }
  };
  for (const auto& [name, check] : checks) {
    SCOPED_TRACE(name);
    Fixture fixture;
    fixture.Run(check);
  }
}
