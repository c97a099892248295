/*
 * Fills the shared popups and runs their callers' actions. The reward popup builds its own merged
 * package from the given one, hides its pooled rows and lets a routine reveal them one by one. The
 * confirmation popup binds new handlers to its buttons at each showing, and the banner collects
 * hide actions until it has hidden. The rating popup sends the player to the store page or to the
 * feedback popup.
 */
#include "meta/popups/SharedPopups.h"

#include "app/GameTypes.h"
#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "core/sound/AudioManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/Services.h"

// ---- reward popup

void PopupShowReward::Show(const PackageResource& resource) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::RewardedSfx);
  package = PackageResource{};
  UIManager* ui = UIManager::Instance();
  for (const auto& entry : resource.lstResource) {
    // Null entries and those without a visual are left out, as are counted ones of zero or less.
    if (!entry || !entry->VisualReward()) continue;
    auto* item = dynamic_cast<const ItemResource*>(entry.get());
    if (item && item->resourceValue <= 0) continue;
    // Counted entries are copied, so merging equal kinds never changes the
    // caller's entries; content entries are never merged.
    std::shared_ptr<GameResource> copy = entry;
    if (item) {
      // The copy is made by writing the entry out as reward data and parsing it back; an entry
      // that does not parse is dropped.
      copy = GameResource::GetResource(entry->GetRewardDataString());
      if (!copy) continue;
    }
    // Runs per given entry, before merging: coin entries of 50 and 30 start two flights, though
    // they end up as one row of 80.
    if (auto* common = dynamic_cast<const CommonResource*>(entry.get()); common && ui)
      ui->ShowCommonObjectFly(common->resourceType, common->resourceValue, nullptr);
    package.AddResource(copy);
  }

  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  // Sized by the given list, an upper bound, since skipping and merging can only shorten the
  // package. Five entries with one skipped and two merged need three rows.
  while (lstItems.size() < resource.lstResource.size()) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPefabs, parent);
    UiResourceItem* cell = go ? go->GetComponent<UiResourceItem>() : nullptr;
    if (!cell) {
      engine::Log::Error("PopupShowReward: the row template '" + itemPefabs + "' has no UiResourceItem");
      break;
    }
    lstItems.emplace_back(cell);
  }
  // All rows start hidden, which also clears those left from an earlier, longer reward. IEShowRows
  // turns on the ones it needs.
  for (auto& row : lstItems)
    if (row) row->gameObject()->SetActive(false);

  UIBase::Show();
  StartRoutine(IEShowRows());
}

engine::Routine PopupShowReward::IEShowRows() {
  for (size_t i = 0; i < package.lstResource.size(); ++i) {
    // The wait comes before each row, so row 0 appears after about 0.1 seconds and row 2 after
    // about 0.3.
    co_await engine::WaitRealSeconds(kRowInterval);
    // Reached when the template failed and there are fewer rows than rewards.
    if (i >= lstItems.size()) co_return;
    if (UiResourceItem* row = lstItems[i].Get()) {
      row->gameObject()->SetActive(true);
      row->InitResouce(package.lstResource[i], true, true);
    }
  }
}

// ---- confirmation and warning

void PopupConfirmAction::SetTexts(const std::string& desc, const std::string& title) {
  if (txtTitle) txtTitle->SetText(title);
  if (txtDesc) txtDesc->SetText(desc);
}

void PopupConfirmAction::ShowConfirmAction(UiAction actionOk, UiAction actionNo, const std::string& desc,
                                           const std::string& title, EButtonColor okColor, const std::string& txtBtnOk,
                                           EButtonColor noColor, const std::string& txtBtnNo) {
  SetTexts(desc, title);
  // The handlers hold a Ref, not a bare pointer, because the popup may be destroyed before a tap
  // or by the action itself.
  engine::Ref<PopupConfirmAction> self(this);
  if (CommonButton* no = btnNo.Get()) {
    // Set at each showing, because ShowWarning switches the same button off.
    no->gameObject()->SetActive(static_cast<bool>(actionNo));
    no->SetupButton(noColor, txtBtnNo, true, [self, actionNo] {
      // A second tap while closing does nothing.
      if (!self || !self->IsOpen()) return;
      if (actionNo) actionNo();
      // Checked again because the action may have hidden or destroyed the popup.
      if (self && self->IsOpen()) self->Hide();
    });
  }
  if (CommonButton* ok = btnOk.Get()) {
    ok->SetupButton(okColor, txtBtnOk, true, [self, actionOk] {
      if (!self || !self->IsOpen()) return;
      if (actionOk) actionOk();
      if (self && self->IsOpen()) self->Hide();
    });
  }
  UIBase::Show();
}

void PopupConfirmAction::ShowWarning(UiAction actionClose, const std::string& desc, const std::string& title,
                                     EButtonColor okColor, const std::string& txtBtnOk) {
  SetTexts(desc, title);
  if (CommonButton* no = btnNo.Get()) no->gameObject()->SetActive(false);
  engine::Ref<PopupConfirmAction> self(this);
  if (CommonButton* ok = btnOk.Get()) {
    ok->SetupButton(okColor, txtBtnOk, true, [self, actionClose] {
      if (!self || !self->IsOpen()) return;
      self->Hide();
      // No Hide follows the action, so if it shows this popup again, this handler does not close
      // it.
      if (actionClose) actionClose();
    });
  }
  UIBase::Show();
}

// ---- banner

void PopupBaner::ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position,
                           float timeAutoHide, UiAction onHide) {
  UIBase::Show();
  // A request made while the banner is up replaces its text, position and tap rule, but the
  // earlier request's action stays in the list and still runs.
  actionOnHide.push_back(std::move(onHide));
  tapToHide_ = tapToHide;
  if (engine::ui::Image* bg = bgBase.Get()) bg->SetRaycastTarget(tapToHide);
  if (engine::ui::Image* box = boxBaner.Get()) {
    const float y = position == EBanerPosition::Top ? topY : position == EBanerPosition::Middle ? middleY : bottomY;
    engine::ui::RectTransform::Of(box->gameObject())->SetAnchoredPosition({0, y});
  }
  if (txtBaner) txtBaner->SetText(text);
  if (anim) {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
      group->SetAlpha(0);
      engine::ui::UiTweens::Fade(*group, 1.0f, kFadeTime).SetUpdate(true);
    }
  }
  if (timeAutoHide > 0) {
    // Stops the earlier timer first. A 2 second request followed one second later by a 3 second
    // one hides 4 seconds after the first; otherwise the old timer would cut the new text short.
    StopRoutine(autoHide_);
    autoHide_ = StartRoutine(IEAutoHide(timeAutoHide));
  }
}

engine::Routine PopupBaner::IEAutoHide(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // A tap may have hidden the banner during the wait.
  if (IsOpen()) Hide();
}

void PopupBaner::OnClickBackground() {
  if (tapToHide_ && IsOpen()) Hide();
}

void PopupBaner::AfterHideAction() {
  UIBase::AfterHideAction();
  std::vector<UiAction> actions;
  // Swapped out first, so an action that shows a new banner queues its own action for the next
  // hide.
  actions.swap(actionOnHide);
  for (auto& action : actions)
    if (action) action();
}

// ---- rating request

std::string PopupRating::StoreUrl() {
  auto settings = engine::Runtime::Current().assets().LoadAsset<BuildVersion>("BuildVersion");
  // A failed load gives an empty string, the same as an unset address, and OnClickRate handles
  // both alike.
  return settings.Ok() ? settings.Value().storeUrl : std::string();
}

void PopupRating::Show() {
  UIBase::Show();
  IController<PlayerInfoController>::Instance().SetShowRating();
}

void PopupRating::OnClickRate() {
  if (!IsOpen()) return;
  // The popup closes even when no store page can be opened; the failure is only logged.
  Hide();
  const std::string url = StoreUrl();
  if (url.empty()) {
    engine::Log::Warning("PopupRating: BuildVersion has no storeUrl");
    return;
  }
  if (!platform::Services::Browser().OpenURL(url)) engine::Log::Warning("PopupRating: could not open " + url);
}

void PopupRating::OnClickNot() {
  if (!IsOpen()) return;
  Hide();
  Popups::ShowPopupFeedback();
}
