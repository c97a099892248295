#pragma once
// The burger layer's vocabulary (the wallet's boosters, the achievements'
// ingredients) registered once for a test binary whose tests read or save
// boosters and ingredients by name, as the game's composition registers it.
#include <gtest/gtest.h>

#include "burger/BurgerLayer.h"

class BurgerVocabularyEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { RegisterBurgerVocabulary(); }
};
