#pragma once
// The burger layer's vocabulary (the wallet's boosters, the achievements'
// ingredients) registered in every runtime of a test binary whose tests read or
// save boosters and ingredients by name, as the game's composition registers it.
#include <gtest/gtest.h>

#include "burger/BurgerLayer.h"
#include "engine/Runtime.h"

class BurgerVocabularyEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    engine::Runtime::AddSetup([] { RegisterBurgerVocabulary(); });
  }
};
