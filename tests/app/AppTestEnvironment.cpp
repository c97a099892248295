// Every test of this binary sees the app tests' own boosters and ingredients.
#include "tests/support/app/TestVocabulary.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kTestVocabulary =
    ::testing::AddGlobalTestEnvironment(new apptest::TestVocabularyEnvironment);
}  // namespace
