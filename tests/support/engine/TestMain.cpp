// The main of every test binary: GoogleTest's, plus a listener that empties
// the detached service registry (what code reaches with no runtime) before and
// after each test, so no test sees what another left there (only the binary's
// runtime setups are applied again). Everything a runtime holds goes with
// that runtime.
#include <gtest/gtest.h>

#include "engine/Runtime.h"

namespace {
class FreshServices : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::Runtime::ResetDetachedServices(); }
  void OnTestEnd(const testing::TestInfo&) override { engine::Runtime::ResetDetachedServices(); }
};
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshServices);
  return RUN_ALL_TESTS();
}
