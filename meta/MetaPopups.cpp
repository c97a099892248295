/*
 * Opens the meta game's popups by template name through the UI manager. Popups without arguments
 * go through ShowPlain; those with data go through Open, which returns the popup's contract so
 * that its own show method can be called with the arguments. Without a UI manager these requests
 * do nothing.
 */
#include "meta/MetaPopups.h"

#include "burger/BurgerPopups.h"
#include "core/ui/UIManager.h"

namespace {
// `I` must supply `kTemplateName`. The result can be null, so callers test it before use.
template <typename I>
I* Open() {
  UIManager* m = UIManager::Instance();
  return m ? m->Open<I>(I::kTemplateName) : nullptr;
}
// The name is a plain string that the compiler can't check, so renaming a template means changing
// its call here too.
void ShowPlain(const char* name) {
  if (UIManager* m = UIManager::Instance()) m->ShowUI(name);
}
}  // namespace

void Popups::ShowPopupLeaderboard() { ShowPlain("Popup Leaderboard"); }
void Popups::ShowPopupQuest() { ShowPlain("Popup Quest"); }
void Popups::ShowPopupLuckyWheel(bool spin) {
  if (auto* p = Open<IPopupLuckyWheel>()) p->Show(spin);
}
void Popups::ShowPopupInviteFriend() { ShowPlain("Popup Invite Friend"); }
void Popups::ShowPopupPartnerReferal() { ShowPlain("Popup Partner Referal"); }
void Popups::ShowPopupMailBox() { ShowPlain("Popup Mail Box"); }
void Popups::ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position, float timeAutoHide,
                       UiAction actionOnHide) {
  // If the popup can't be opened, `actionOnHide` is discarded without being run.
  if (auto* p = Open<IPopupBaner>()) p->ShowBaner(text, anim, tapToHide, position, timeAutoHide, std::move(actionOnHide));
}
void Popups::HideBaner() {
  // Uses the same constant as ShowBaner, so both address one template.
  if (UIManager* m = UIManager::Instance()) m->HideUI(IPopupBaner::kTemplateName);
}
void Popups::ShowPopupDecorationPreview(const DecorationItemConfig& itemConfig) {
  if (auto* p = Open<IPopupDecorPreview>()) p->Show(itemConfig);
}
// The home screen's decoration shop is the shop book on its decoration page.
void Popups::ShowPopupShopDecoration() { Popups::ShowPopupShop(EShopContent::Decoration); }
void Popups::ShowPopupAchievement() { ShowPlain("Popup Achievement"); }
void Popups::ShowPopupDailyLogin() { ShowPlain("Popup Daily Login"); }
void Popups::ShowPopupPromotion() { ShowPlain("Popup Promotion"); }
void Popups::ShowPopupRating() { ShowPlain("Popup Rating"); }
void Popups::ShowPopupFeedback() { ShowPlain("Popup Feedback"); }
void Popups::ShowPopupPromoteResource(ECommonResource commonResource) {
  if (auto* p = Open<IPopupPromoteResource>()) p->Show(commonResource);
}
