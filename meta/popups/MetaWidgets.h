#pragma once
// Small meta-game widgets placed inside templates:
//  - LanguageBar (settings screen): shows the current language, opens "Popup Language";
//  - ButtonLanguage (one per language inside "Popup Language"): shows whether
//    its language is the player's and switches to it;
//  - PopupUnlockItems ("Popup Unlock Items") and its rows UnlockUIItem;
//  - ShopFreeItem: a store cell whose reward comes behind a rewarded ad
//    (free coins, free gems, a free lucky-wheel spin).
#include <string>
#include <vector>

#include "app/AppEnums.h"
#include "burger/UnlockItemPopup.h"
#include "core/CoreEnums.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class LanguageBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  void OnClick();
  void Refresh();

 protected:
  void Start() override;

 private:
  engine::EventSubscription languageListener_;
};

class ButtonLanguage : public engine::Component {
 public:
  ELanguage language = ELanguage::English;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Image> btnImage;
  std::string spriteSelected;
  std::string spriteUnselected;

  void OnClick();
  void OnLanguageUpdate();

 protected:
  void Start() override;

 private:
  engine::EventSubscription languageListener_;
};

class UnlockUIItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtName;
  void InitItem(const UnlockItemData& data);
};

class PopupUnlockItems : public UIBase, public IPopupUnlockItems {
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  // The row template (an UnlockUIItem) and where rows are made.
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UnlockUIItem>> lstItems;
  // One close action per showing since the popup last closed, in order.
  std::vector<UiAction> actionClose;

  using UIBase::Show;
  void Show(EUnlockItemType type, const std::vector<UnlockItemData>& lstData, UiAction actionClose) override;

 protected:
  // Also when the scene ends with the popup open.
  void OnDisable() override;
};

class ShopFreeItem : public engine::Component {
 public:
  EAdsRewardPlacement adsPlacement = EAdsRewardPlacement::FreeCoin;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtValue;

  void InitItem();
  void OnClickClaim();

 protected:
  void Start() override { InitItem(); }
};

// A label that shows the translation of its key and follows language changes.
class LocalizedLabel : public engine::Component {
 public:
  std::string key;
  engine::Ref<engine::ui::Text> text;
  // Above 0: the label keeps to one line, its font shrinking from this size
  // until the translation fits the label's width.
  float fitFontSize = 0;
  void Refresh();

 protected:
  void Start() override;

 private:
  engine::EventSubscription languageListener_;
};
