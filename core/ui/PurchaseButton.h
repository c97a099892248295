#pragma once
// A priced buy button: coin or gem skin, the price with the resource's glyph
// (or "free"), a marker when the player can afford it and a grey skin when
// not. It stays clickable whatever the balance; the caller decides.
#include <functional>
#include <string>

#include "core/ui/CommonButton.h"

class PurchaseButton : public CommonButton {
 public:
  std::string sprCoin;
  std::string sprGem;
  std::string sprGray;
  std::function<void()> actionClickBuy;

  using CommonButton::SetupButton;
  void SetupButton(ECommonResource commonResource, int unlockPrice, std::function<void()> actionOnClick);

 protected:
  void Start() override;
};
