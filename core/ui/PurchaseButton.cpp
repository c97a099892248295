/*
 * Dresses a buy button from a resource, a price and the wallet's balance, and passes clicks to the
 * action given last.
 */
#include "core/ui/PurchaseButton.h"

#include "core/Helper.h"
#include "core/ui/UiHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PurchaseButton::Start() {
  CommonButton::Start();
  // The listener reads actionClickBuy at click time, so a later SetupButton changes the action
  // without adding a listener.
  if (engine::ui::Button* b = button.Get()) b->onClick.AddListener([this] {
      if (actionClickBuy) actionClickBuy();
    });
}

void PurchaseButton::SetupButton(ECommonResource commonResource, int unlockPrice,
                                 std::function<void()> actionOnClick) {
  actionClickBuy = std::move(actionOnClick);
  engine::ui::Image* img = SkinImage();
  if (img) img->SetSprite(commonResource == ECommonResource::Coin ? sprCoin : sprGem);
  int64_t balance = UiHooks::Wallet().GetCommonResource(commonResource);
  if (engine::GameObject* noti = notiObj.Get()) noti->SetActive(balance >= unlockPrice);
  // Later steps override earlier ones: grey replaces the resource skin when the balance is short,
  // and a zero price ends with the coin skin even for gems.
  if (balance < unlockPrice && img) img->SetSprite(sprGray);
  engine::ui::Text* caption = txtVisual.Get();
  if (caption) caption->SetText(std::to_string(unlockPrice) + Helper::GetSpriteAssetText(commonResource));
  if (unlockPrice == 0) {
    if (caption) caption->SetText(Helper::GetI2Translation("txt_free"));
    if (img) img->SetSprite(sprCoin);
  }
}
