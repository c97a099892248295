#pragma once
// "Popup Preview Order": the waiting customer's order dish by dish, each
// burger layer from the top bun down, equal neighbouring layers as one row
// (" x3"). Tabs select a dish and carry a notice dot until it is looked at.
// It flies out of the display's preview button and back into it, on real
// time; closing tells the kitchen scroller, which may then start the timer.
#include <functional>
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class BurgerDish;
class BurgerOrder;

// One group of equal layers lying directly on each other.
struct IngredientPreview {
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  int duplicate = 1;
  IngredientPreview(EBurgerIngredient i, int d) : ingredient(i), duplicate(d) {}
  bool operator==(const IngredientPreview&) const = default;
};

class ButtonTogglePreviewOrder : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> interactionButton;
  std::vector<engine::Ref<engine::ui::Image>> lstIcons;
  engine::Ref<engine::GameObject> iconOn, iconOff, iconNoti;
  const BurgerDish* visualDish = nullptr;
  std::function<void(const BurgerDish*)> onClickAction;

  void InitDish(const BurgerDish* dish, std::function<void(const BurgerDish*)> callback);
  void OnSelect(const BurgerDish* dish);
  void OnClick();
};

class IngredientPreviewItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtName;
  engine::Ref<engine::ui::Image> icon;
  EBurgerIngredient ingredient = EBurgerIngredient::None;

  void InitIngredient(EBurgerIngredient ingredient, int count);
};

class PopupPreviewOrder : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Preview Order";
  static constexpr float kFlyTime = 0.3f;

  engine::Ref<engine::ui::Text> txtName, txtPrice;
  engine::Ref<engine::ui::RectTransform> popupRect, directionArrow;
  float minRectY = 520.0f, maxRectY = 1500.0f, offsetRectY = 420.0f;
  std::vector<engine::Ref<ButtonTogglePreviewOrder>> lstToggleButtons;
  std::string itemPrefab;  // the row template
  float itemSize = 110.0f;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<IngredientPreviewItem>> lstItems;
  BurgerOrder* order = nullptr;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::RectTransform> bgRectTransform;
  engine::Vector2 bgAnchorPos{0, 0};

  // The dish's rows, top layer first.
  static std::vector<IngredientPreview> GetLstPreview(const BurgerDish& dish);

  void Show() override;
  void Hide() override;
  engine::Routine IEClose() override;
  void OnSelectDish(const BurgerDish* dish);

 private:
  void PlayOpen();
  engine::Vector2 PreviewButtonPos() const;
};
