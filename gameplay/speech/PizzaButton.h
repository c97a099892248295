#pragma once
// A small button whose captions (one or more texts) all show the same words.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quelt {

class PizzaButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> btnBase;
  std::vector<engine::Ref<engine::ui::Text>> txts;

  void SetText(const std::string& text);
  // Replaces the click listeners with one that runs `action`, and sets the captions.
  void SetupButton(const std::string& text, std::function<void()> action);
};

}  // namespace Quelt
