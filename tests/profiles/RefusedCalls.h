// Calls that must be refused: each answers as refused and raises its
// assertion; |check| (when given) runs after each, to see nothing changed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/core/DebugAssert.h"

namespace profilestest {

struct RefusedCall {
  const char* fWhat;
  std::function<bool()> fCall;  // true when it answered as refused
  const char* fAssertion;
};

inline void ExpectRefused(const std::vector<RefusedCall>& calls, const std::function<void()>& check = {}) {
  for (const RefusedCall& call : calls) {
    SCOPED_TRACE(call.fWhat);
    DebugAssertions::Clear();
    EXPECT_TRUE(call.fCall());
    EXPECT_TRUE(DebugAssertions::WasRaised(call.fAssertion));
    if (check) check();
  }
}

}  // namespace profilestest
