/*
 * Shows the current burger order one dish at a time and flies between the preview button and its
 * place on screen. Show takes the order from the kitchen, gives each tab a dish and a callback,
 * sizes the body and selects the first dish. A click on a tab comes back through that callback to
 * OnSelectDish, which updates the tabs, the arrow, the rows and the texts. The order and its
 * dishes are borrowed by raw pointer and taken anew at each successful Show, so they must stay
 * alive while the popup is in use.
 */
#include "burger/popups/PopupPreviewOrder.h"

#include "app/startup/DataSystem.h"
#include "burger/BurgerOrder.h"
#include "burger/BurgerTutorialController.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/hud/BurgerHudQueries.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/scroller/CookingScene.h"

using Quelt::BurgerMode::BurgerTutorialController;
using Quelt::BurgerMode::EBurgerTutorial;

// ---- tab

void ButtonTogglePreviewOrder::InitDish(const BurgerDish* dish, std::function<void(const BurgerDish*)> callback) {
  // A dish type without an icon clears the images instead of leaving the previous dish's picture.
  // The notice dot comes back at each call, thus at each opening.
  visualDish = dish;
  if (dish) {
    const std::string* sprite = DataSystem::Get<DataBurgerIngredient>().dicDishIcon.TryGet(dish->dishType);
    for (auto& img : lstIcons)
      if (img) img->SetSprite(sprite ? *sprite : std::string());
  }
  if (iconNoti) iconNoti->SetActive(true);
  onClickAction = std::move(callback);
}

void ButtonTogglePreviewOrder::OnSelect(const BurgerDish* dish) {
  const bool mine = dish == visualDish;
  // The selected tab can't be clicked again. Its dot goes out here and stays out when another tab
  // is chosen.
  if (interactionButton) interactionButton->SetInteractable(!mine);
  if (iconOn) iconOn->SetActive(mine);
  if (iconOff) iconOff->SetActive(!mine);
  if (mine && iconNoti) iconNoti->SetActive(false);
}

void ButtonTogglePreviewOrder::OnClick() {
  if (onClickAction) onClickAction(visualDish);
}

// ---- row

void IngredientPreviewItem::InitIngredient(EBurgerIngredient ing, int count) {
  ingredient = ing;
  // The translation key is built from the enum's name, so renaming an enum value also needs a new
  // key. A single layer gets no count; three give " x3".
  std::string name = Helper::GetI2Translation(engine::EnumToString(ing) + "_burger_name");
  if (count >= 2) name += " x" + std::to_string(count);
  if (txtName) txtName->SetText(name);
  if (icon) icon->SetSprite(BurgerHud::Icon(DataSystem::Get<DataBurgerIngredient>().dicPreviewIcon, ing));
}

// ---- popup

std::vector<IngredientPreview> PopupPreviewOrder::GetLstPreview(const BurgerDish& dish) {
  // Only direct neighbours are merged. Layers A, B, B, A become A, B x2, A, and the two A stay
  // separate rows. The dish lists its layers from the bottom up, hence the reversal at the end.
  std::vector<IngredientPreview> out;
  for (size_t i = 0; i < dish.lstIngredient.size(); ++i) {
    if (i > 0 && dish.lstIngredient[i] == dish.lstIngredient[i - 1])
      out.back().duplicate += 1;
    else
      out.emplace_back(dish.lstIngredient[i], 1);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

void PopupPreviewOrder::Show() {
  // Leaving early skips UIBase::Show, so the scene has to be told here that the preview is closed;
  // otherwise it would wait for a Hide that does not come.
  Quelt::BurgerMode::GameplayBurger* kitchen = Quelt::BurgerMode::GameplayBurger::_Instance();
  order = kitchen ? kitchen->currentOrder.get() : nullptr;
  if (!order) {
    // Nothing to preview (no burger order, or another kitchen): counts as closed at once.
    if (Quelt::CookingScene* scene = Quelt::CookingScene::Current()) scene->OnPreviewOrderClose();
    return;
  }
  UIBase::Show();
  const size_t dishes = order ? order->lstDishes.size() : 0;
  size_t maxRows = 0;
  for (size_t i = 0; i < lstToggleButtons.size(); ++i) {
    ButtonTogglePreviewOrder* tab = lstToggleButtons[i].Get();
    if (!tab) continue;
    const bool shown = i < dishes;
    tab->gameObject()->SetActive(shown);
    if (!shown) continue;
    const BurgerDish* dish = order->lstDishes[i].get();
    engine::Ref<PopupPreviewOrder> self(this);
    tab->InitDish(dish, [self](const BurgerDish* d) {
      if (self) self->OnSelectDish(d);
    });
    maxRows = std::max(maxRows, GetLstPreview(*dish).size());
  }
  // Sized for the dish with the most rows, so the body does not jump between tabs. With the
  // default values five rows give 110 * 5 + 420 = 970, none gives the minimum of 520, and ten
  // would give 1520 and are cut to 1500.
  float height = std::max(minRectY, itemSize * static_cast<float>(maxRows) + offsetRectY);
  if (height > maxRectY) height = maxRectY;
  if (itemParent) itemParent->transform().SetLocalScale({1, 1, 1});
  if (popupRect) popupRect->SetSizeDelta({popupRect->sizeDelta().x, height});
  OnSelectDish(dishes > 0 ? order->lstDishes[0].get() : nullptr);
  PlayOpen();
}

void PopupPreviewOrder::OnSelectDish(const BurgerDish* dish) {
  // The tutorial hand points at the second tab. It goes away once any dish but the first is
  // chosen, so the automatic first selection in Show leaves it alone.
  if (order && dish && !order->lstDishes.empty() && dish != order->lstDishes[0].get())
    BurgerHud::HideTutHand(EBurgerTutorial::ViewSecondOrder);
  // Tabs switched off by Show may still hold a dish of an earlier order, so they are left out.
  for (auto& tab : lstToggleButtons)
    if (tab && tab->gameObject()->activeSelf()) tab->OnSelect(dish);
  const std::vector<IngredientPreview> rows = dish ? GetLstPreview(*dish) : std::vector<IngredientPreview>{};
  if (directionArrow) {
    directionArrow->gameObject()->SetActive(rows.size() > 1);
    // Covers 90 percent of the rows' height: five rows give 110 * 5 * 0.9 = 495. A single row has
    // no direction, so the arrow is hidden.
    directionArrow->SetSizeDelta({directionArrow->sizeDelta().x, itemSize * static_cast<float>(rows.size()) * 0.9f});
  }
  // Rows are reused: the list grows to the largest dish seen so far, and spare rows are only
  // hidden below. The break matters, since without a new item the condition would stay true
  // forever.
  while (lstItems.size() < rows.size() && itemParent) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefab, itemParent.Get());
    auto* item = go ? go->GetComponent<IngredientPreviewItem>() : nullptr;
    if (!item) {
      engine::Log::Error("PopupPreviewOrder: the row template '" + itemPrefab + "' has no IngredientPreviewItem");
      break;
    }
    lstItems.emplace_back(item);
  }
  for (size_t i = 0; i < lstItems.size(); ++i) {
    if (!lstItems[i]) continue;
    const bool shown = i < rows.size();
    lstItems[i]->gameObject()->SetActive(shown);
    if (shown) lstItems[i]->InitIngredient(rows[i].ingredient, rows[i].duplicate);
  }
  if (!dish) return;
  if (txtName) txtName->SetText(Helper::GetI2Translation(engine::EnumToString(dish->dishType) + "_dish_name"));
  if (txtPrice) txtPrice->SetText(std::to_string(dish->price) + " " + Helper::GetSpriteAssetText(ECommonResource::Coin));
}

engine::Vector2 PopupPreviewOrder::PreviewButtonPos() const {
  UiGameplay* hud = UiGameplay::Current();
  if (!hud || !hud->btnPreview) return {};
  const engine::Vector3 p = hud->btnPreview->transform().position();
  return {p.x, p.y};
}

void PopupPreviewOrder::PlayOpen() {
  if (!bgRectTransform) return;
  engine::ui::RectTransform& bg = *bgRectTransform;
  // Ends what is left of an earlier flight, so a close still running can't pull against the
  // opening.
  engine::Tweens::Kill(&bg);
  engine::Tweens::Kill(bg.gameObject());
  if (canvasGroup) engine::Tweens::Kill(canvasGroup.Get());
  bg.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  if (UiGameplay::Current() && UiGameplay::Current()->btnPreview) {
    const engine::Vector2 at = PreviewButtonPos();
    // Sets the world position, while the tween below works on the anchored one and so leads from
    // the button to bgAnchorPos. Without a button the popup opens from where it is.
    bg.transform().SetPosition({at.x, at.y, 0});
  }
  engine::ui::UiTweens::AnchorPos(bg, bgAnchorPos, kFlyTime).SetEase(engine::Ease::OutBack).SetUpdate(true);
  if (canvasGroup) {
    canvasGroup->SetAlpha(0.3f);
    engine::ui::UiTweens::Fade(*canvasGroup, 1.0f, kFlyTime).SetUpdate(true);
  }
  engine::Ref<PopupPreviewOrder> self(this);
  // The hand is shown only after the flight, when the tab has reached its place. By then popup,
  // order or tutorial may have changed, so everything is checked again.
  engine::Tweens::Scale(bg.transform(), 1.0f, kFlyTime)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([self] {
        if (!self || !self->order || self->order->lstDishes.size() < 2) return;
        BurgerTutorialController* t = BurgerTutorialController::_Instance();
        if (!t || t->GetTutComplete(EBurgerTutorial::ViewSecondOrder)) return;
        if (self->lstToggleButtons.size() < 2 || !self->lstToggleButtons[1]) return;
        BurgerHud::ShowUiTutHand(EBurgerTutorial::ViewSecondOrder, self->lstToggleButtons[1]->gameObject());
      });
}

void PopupPreviewOrder::Hide() {
  UIBase::Hide();
  if (Quelt::CookingScene* scene = Quelt::CookingScene::Current()) scene->OnPreviewOrderClose();
}

engine::Routine PopupPreviewOrder::IEClose() {
  if (bgRectTransform) {
    engine::ui::RectTransform& bg = *bgRectTransform;
    engine::Tweens::Kill(&bg);
    engine::Tweens::Kill(bg.gameObject());
    if (canvasGroup) engine::Tweens::Kill(canvasGroup.Get());
    engine::Tweens::Scale(bg.transform(), 0.2f, kFlyTime).SetEase(engine::Ease::InBack).SetUpdate(true);
    if (UiGameplay::Current() && UiGameplay::Current()->btnPreview) {
      const engine::Vector2 at = PreviewButtonPos();
      engine::Tweens::Move(bg.transform(), {at.x, at.y, 0}, kFlyTime).SetEase(engine::Ease::InBack).SetUpdate(true);
    }
    if (canvasGroup) engine::ui::UiTweens::Fade(*canvasGroup, 0.3f, kFlyTime).SetUpdate(true);
    // Waits as long as the tweens run, so the object is switched off only after the flight.
    // Without a background there is nothing to wait for.
    co_await engine::WaitRealSeconds(kFlyTime);
  }
  gameObject()->SetActive(false);
  AfterHideAction();
}
