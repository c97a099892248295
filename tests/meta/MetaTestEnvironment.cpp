// Every test of this binary sees the burger layer's boosters and ingredients.
#include "tests/support/burger/BurgerVocabulary.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kBurgerVocabulary =
    ::testing::AddGlobalTestEnvironment(new BurgerVocabularyEnvironment);
}  // namespace
