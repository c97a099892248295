/*
 * Mirrors one placement's state from AdsController on a button, by polling at each timer tick
 * instead of waiting for a change event. A change of adsPlacement therefore shows at the next
 * tick, or at once through UpdateVisual.
 */
#include "app/services/AdsButton.h"

#include "app/services/AdsController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AdsButton::OnEnable() {
  // Enabling the object again must not add a second subscription.
  if (listening_) return;
  listening_ = true;
  if (!button) button = engine::Ref<engine::ui::Button>(gameObject()->GetComponent<engine::ui::Button>());
  if (!image) image = engine::Ref<engine::ui::Image>(gameObject()->GetComponent<engine::ui::Image>());
  if (!txtVisual) txtVisual = engine::Ref<engine::ui::Text>(gameObject()->GetComponentInChildren<engine::ui::Text>(true));
  engine::Ref<AdsButton> self(this);
  tick_ = engine::Events::Listen("EVENT_TIMER_TICK", [self] {
    if (AdsButton* b = self.Get()) b->UpdateVisual();
  });
  // Without this call the button would keep its authored look until the first tick.
  UpdateVisual();
}

void AdsButton::UpdateVisual() {
  AdsController& ads = IController<AdsController>::Instance();
  const bool available = ads.CanWatchAds(adsPlacement);
  if (auto* img = image.Get()) img->SetSprite(available ? btnOn : btnOff);
  if (auto* b = button.Get()) b->SetInteractable(available);
  if (auto* n = noti.Get()) n->SetActive(available);
  if (auto* t = txtVisual.Get()) t->SetText(ads.GetTextAds(adsPlacement));
}
