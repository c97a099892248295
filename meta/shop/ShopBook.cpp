/*
 * Runs the shop popup: a menu page, an ingredient page and an upgrade page, with the book
 * movements between them. PopupShop raises its block panel, starts a BookAnimation movement and
 * swaps the visible content in that movement's callback, while the content is faded out. Each list
 * page builds its rows from the config tables, reuses row objects between categories, and rebuilds
 * when its controller's update event fires. A row derives its state from ownership and fame, and a
 * purchase goes through a negative-amount PackageResource whose success callback hands the item to
 * the controller. Page flips go back through PopupShop, so a page must receive it in Show before
 * its arrows can animate.
 */
#include "meta/shop/ShopBook.h"

#include <algorithm>
#include <memory>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerDecoration.h"
#include "core/Helper.h"
#include "core/sound/AudioManager.h"
#include "core/ui/PurchaseButton.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/MetaPopups.h"
#include "meta/home/UiHome.h"
#include "meta/shop/ShopInterior.h"

namespace {

using engine::Tween;
using engine::ui::RectTransform;

int Fame() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Fame); }
// Progress counter of the DayCompleted action; the tutorial steps below run only while it reads
// exactly 1.
int DayCompleted() { return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted); }

// An unset or destroyed reference is skipped, so callers can pass optional parts without checking
// them.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Runs after that many seconds of game time.
void Wait(float seconds, std::function<void()> action) {
  // Without a GameManager the delay falls to the tween library, so the action is still scheduled.
  if (GameManager* gm = GameManager::Instance()) gm->DoWaitAction(seconds, std::move(action));
  else engine::Tweens::DelayedCall(seconds, std::move(action));
}

// Changes the x scale alone and keeps y and z, which makes a cover or page fold sideways. SetScale
// below instead resets all three axes, with z at 1.
void SetScaleX(RectTransform* rt, float x) {
  if (!rt) return;
  engine::Transform& t = rt->gameObject()->transform();
  engine::Vector3 s = t.localScale();
  s.x = x;
  t.SetLocalScale(s);
}

void SetScale(RectTransform* rt, float v) {
  if (rt) rt->gameObject()->transform().SetLocalScale({v, v, 1});
}

Tween ScaleX(RectTransform* rt, float end, float duration) {
  // A missing part becomes an empty interval of the same length, so the steps after it in a
  // sequence keep their timing.
  if (!rt) return engine::Tweens::Sequence().AppendInterval(duration);
  engine::Transform* t = &rt->gameObject()->transform();
  // The getter and setter hold a raw Transform pointer. Setting the game object as target is what
  // lets KillTweens find and stop this tween by object.
  return engine::Tweens::To([t] { return t->localScale().x; },
                            [t](float x) {
                              engine::Vector3 s = t->localScale();
                              s.x = x;
                              t->SetLocalScale(s);
                            },
                            end, duration)
      .SetTarget(rt->gameObject());
}

Tween Fade(engine::ui::CanvasGroup* group, float alpha, float duration) {
  if (!group) return engine::Tweens::Sequence().AppendInterval(duration);
  return engine::ui::UiTweens::Fade(*group, alpha, duration);
}

// Rows of a page from its template, grown to `count`, never shrunk.
template <typename Row>
void GrowRows(std::vector<engine::Ref<Row>>& rows, const std::string& prefab, engine::GameObject* parent, size_t count) {
  // The loop ends only when enough rows exist, and a failed template adds none, so the return
  // below is what keeps it from spinning forever. Callers loop over the rows they really have, so
  // a short list leaves the remaining items undrawn.
  while (rows.size() < count) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(prefab, parent);
    Row* row = go ? go->GetComponent<Row>() : nullptr;
    if (!row) {
      engine::Log::Error("Shop rows: the template '" + prefab + "' has no row component");
      return;
    }
    rows.emplace_back(row);
  }
}

// Used to keep the bun halves out of the ingredient page's list.
bool IsBunHalf(EBurgerIngredient i) {
  return i == EBurgerIngredient::BurgerBunTop || i == EBurgerIngredient::BurgerBunBottom ||
         i == EBurgerIngredient::BlackBurgerBunTop || i == EBurgerIngredient::BlackBurgerBunBottom;
}

// Ownership wins over fame, so an owned item stays Claimed even if fame is below its requirement.
// Otherwise the limit is inclusive: with a requirement of 100, fame 100 gives CanClaim and fame 99
// gives Progress.
ERewardState RowState(bool ownedNow, int requirement) {
  if (ownedNow) return ERewardState::Claimed;
  return Fame() >= requirement ? ERewardState::CanClaim : ERewardState::Progress;
}

std::string RequireText(int requirement) {
  return Helper::GetSpriteAssetText(ECommonResource::Fame) + " " + std::to_string(requirement);
}

// The index one step from `current` in a list of `size`, wrapping both ways.
int Step(int current, int size, int delta) {
  // Avoids a modulo by zero. The 0 returned here is not a valid index of an empty list, so callers
  // compare it with the size before using it.
  if (size <= 0) return 0;
  // The remainder of a negative number is negative in C++, hence the added size. With size 5,
  // stepping -1 from 0 gives -1, then 4; stepping +1 from 4 gives 0.
  return ((current + delta) % size + size) % size;
}

}  // namespace

// ---- the book's movements

void BookAnimation::StartBook() {
  // Must come first, or a movement still running would overwrite the pose set below.
  KillTweens();
  SetScaleX(bookCoverLeft.Get(), 0);
  SetScale(bookPageRight.Get(), 1);
  SetScaleX(bookPageLeft.Get(), 0);
  SetScale(bookCoverRight.Get(), 1);
  // A fade that was killed halfway may have left the content partly or fully transparent.
  if (engine::ui::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(1);
  isOpen = false;
}

// Stops movements by their targets: the four parts, the canvas group, and this component, which is
// the target of the whole open, close and flip sequences.
void BookAnimation::KillTweens() {
  for (RectTransform* rt : {bookCoverRight.Get(), bookCoverLeft.Get(), bookPageRight.Get(), bookPageLeft.Get()})
    if (rt) engine::Tweens::Kill(rt->gameObject());
  if (engine::ui::CanvasGroup* g = canvasGroup.Get()) engine::Tweens::Kill(g);
  engine::Tweens::Kill(this);
}

// Four equal steps: content fades out, right cover folds away, left cover unfolds, content fades
// in. With timeAnim at 0.8 each step takes 0.2 s and the callback runs at 0.6 s, so content
// swapped there is not seen changing.
void BookAnimation::OpenBook(UiAction callback) {
  const float q = timeAnim / 4;
  auto seq = engine::Tweens::Sequence();
  seq.Append(Fade(canvasGroup.Get(), 0, q))
      .Append(ScaleX(bookCoverRight.Get(), 0, q))
      .Append(ScaleX(bookCoverLeft.Get(), 1, q))
      .AppendCallback([callback] {
        if (callback) callback();
      })
      .Append(Fade(canvasGroup.Get(), 1, q));
  seq.SetUpdate(true).SetTarget(this);
}

// OpenBook with the covers exchanged: the left one folds first, then the right one unfolds. The
// callback again falls just before the fade-in.
void BookAnimation::CloseBook(UiAction callback) {
  const float q = timeAnim / 4;
  auto seq = engine::Tweens::Sequence();
  seq.Append(Fade(canvasGroup.Get(), 0, q))
      .Append(ScaleX(bookCoverLeft.Get(), 0, q))
      .Append(ScaleX(bookCoverRight.Get(), 1, q))
      .AppendCallback([callback] {
        if (callback) callback();
      })
      .Append(Fade(canvasGroup.Get(), 1, q));
  seq.SetUpdate(true).SetTarget(this);
}

// The right page folds over two quarters, then the left page unfolds together with the fade-in. At
// 0.8 s in total that is 0.2 for the fade, 0.4 for the fold and 0.2 for the joined last step, with
// the callback at 0.6 s.
void BookAnimation::FlipBookNext(UiAction callback) {
  const float q = timeAnim / 4;
  RectTransform* right = bookPageRight.Get();
  RectTransform* left = bookPageLeft.Get();
  auto seq = engine::Tweens::Sequence();
  seq.Append(Fade(canvasGroup.Get(), 0, q))
      .AppendCallback([right] {
        if (right) engine::Tweens::Kill(right->gameObject());
      })
      .Append(ScaleX(right, 0, q * 2))
      .AppendCallback([right, left, callback] {
        // The new content goes in while the group is still transparent; then the right page snaps
        // back to full size so that it can fold again on the next flip.
        if (callback) callback();
        SetScale(right, 1);
        if (left) engine::Tweens::Kill(left->gameObject());
      })
      .Append(Fade(canvasGroup.Get(), 1, q))
      .Join(ScaleX(left, 1, q))
      .AppendCallback([left] { SetScaleX(left, 0); });
  seq.SetUpdate(true).SetTarget(this);
}

// The left page folds first, then the right page unfolds from zero, one quarter each. The callback
// runs after both, at 0.6 s of 0.8, just ahead of the fade-in.
void BookAnimation::FlipBookPrev(UiAction callback) {
  const float q = timeAnim / 4;
  RectTransform* right = bookPageRight.Get();
  RectTransform* left = bookPageLeft.Get();
  auto seq = engine::Tweens::Sequence();
  seq.Append(Fade(canvasGroup.Get(), 0, q))
      .AppendCallback([left] {
        if (left) engine::Tweens::Kill(left->gameObject());
      })
      .Append(ScaleX(left, 0, q))
      .AppendCallback([left, right] {
        SetScaleX(left, 0);
        if (right) engine::Tweens::Kill(right->gameObject());
        // Folded to zero first, so the next step has a full unfold from 0 to 1 to play.
        SetScaleX(right, 0);
      })
      .Append(ScaleX(right, 1, q))
      .AppendCallback([right, callback] {
        SetScale(right, 1);
        if (callback) callback();
      })
      .Append(Fade(canvasGroup.Get(), 1, q));
  seq.SetUpdate(true).SetTarget(this);
}

// ---- the book

void PopupShop::Show(EShopContent content) {
  UIBase::Show();
  // The popup can be shown many times, but it subscribes once. The subscriptions outlive Hide, so
  // the menu counts keep following the events until OnDestroy.
  if (!listening_) {
    listening_ = true;
    ingredientListener_ = engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { RefreshIngredientProgress(); });
    upgradeListener_ = engine::Events::Listen("ON_BURGER_UPGRADE_UPDATE", [this] { RefreshUpgradeProgress(); });
    decorationListener_ =
        engine::Events::Listen("ON_BURGER_DECORATION_UPDATE", [this] { RefreshDecorationProgress(); });
  }
  // The menu appears at once with the book closed; a direct request for a page goes through the
  // same click handler as the menu entry and plays the opening movement.
  switch (content) {
    case EShopContent::Menu:
      if (BookAnimation* book = bookAnimation.Get()) book->StartBook();
      ShowMenuContent();
      break;
    case EShopContent::Ingredient: OnClickIngredient(); break;
    case EShopContent::Upgrade: OnClickUpgrade(); break;
    case EShopContent::Decoration: OnClickDecoration(); break;
    default:
      engine::Log::Error("PopupShop.Show: content " + std::to_string(static_cast<int>(content)) +
                         " is out of range (argument \"content\"); the menu opens");
      if (BookAnimation* book = bookAnimation.Get()) book->StartBook();
      ShowMenuContent();
      break;
  }
  // The events only report changes, so the counts are filled in here on each showing.
  RefreshIngredientProgress();
  RefreshUpgradeProgress();
  RefreshDecorationProgress();

  // First-fryer tutorial: while the day counter is exactly 1 and FirstFrier is not bought, home is
  // blocked for a second and then its tutorial panel points at the upgrade entry. In every other
  // case the visit is recorded as firstShopVisited instead.
  if (DayCompleted() == 1 &&
      !IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::FirstFrier)) {
    if (UiHome* home = UiHome::Current()) home->SetBlockPanel(true);
    engine::Ref<PopupShop> self(this);
    Wait(1.0f, [self] {
      UiHome* home = UiHome::Current();
      // The popup or home may be gone after the second has passed. If only the popup is gone, the
      // block set before the wait must be lifted here, as no tutorial step will follow.
      if (!self || !home) {
        if (home) home->SetBlockPanel(false);
        return;
      }
      engine::ui::Button* target = self->upgradeShopButton.Get();
      home->SetTutPanel(target ? RectTransform::Of(target->gameObject()) : nullptr, target,
                        Helper::GetI2Translation("tut_firstButtonShop"), EBanerPosition::Bottom);
    });
  } else {
    IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstShopVisited);
  }
}

// Killing the book also drops the pending callback that would have lowered the block panel, so the
// panel is lowered here by hand.
void PopupShop::Hide() {
  if (BookAnimation* book = bookAnimation.Get()) book->KillTweens();
  Block(false);
  UIBase::Hide();
}

// The listeners capture a raw this, so they must not outlive the popup.
void PopupShop::OnDestroy() {
  ingredientListener_ = {};
  upgradeListener_ = {};
  decorationListener_ = {};
}

// Raised before a book movement and lowered in its callback, which covers the time in which the
// content is about to be swapped.
void PopupShop::Block(bool on) { SetActive(blockPanel, on); }

// Blocks, opens the book, and shows the page from the movement's callback, which lowers the block
// again through ShowPage. The callback holds a Ref and checks it because the popup may be
// destroyed meanwhile. With no book the page appears at once.
void PopupShop::OnClickIngredient() {
  Block(true);
  engine::Ref<PopupShop> self(this);
  if (BookAnimation* book = bookAnimation.Get()) book->OpenBook([self] {
      if (self) self->ShowPage(EShopContent::Ingredient);
    });
  else ShowPage(EShopContent::Ingredient);
}

// Same path as OnClickIngredient, leading to the upgrade page; the first-fryer tutorial sends the
// player here.
void PopupShop::OnClickUpgrade() {
  Block(true);
  engine::Ref<PopupShop> self(this);
  if (BookAnimation* book = bookAnimation.Get()) book->OpenBook([self] {
      if (self) self->ShowPage(EShopContent::Upgrade);
    });
  else ShowPage(EShopContent::Upgrade);
}

// Same path again, ending at the interior page.
void PopupShop::OnClickDecoration() {
  Block(true);
  engine::Ref<PopupShop> self(this);
  if (BookAnimation* book = bookAnimation.Get()) book->OpenBook([self] {
      if (self) self->ShowPage(EShopContent::Decoration);
    });
  else ShowPage(EShopContent::Decoration);
}

// The way back: the menu replaces the page in the closing movement's callback, so the page stays
// active until the fade-out is over.
void PopupShop::OnClickBack() {
  Block(true);
  engine::Ref<PopupShop> self(this);
  if (BookAnimation* book = bookAnimation.Get()) book->CloseBook([self] {
      if (self) self->ShowMenuContent();
    });
  else ShowMenuContent();
}

// Shows at most one page and hides the others, so it works from the menu and from another page
// alike. The popup passes itself along because the pages ask it to play their flips. If the wanted
// page is not set, the back button is still there to return to the menu.
void PopupShop::ShowPage(EShopContent content) {
  Block(false);
  SetActive(btnBack, true);
  SetActive(menuContent, false);
  UIShopIngredient* ingredient = ingredientContent.Get();
  UiShopUpgrade* upgrade = upgradeContent.Get();
  UiShopInterior* interior = interiorContent.Get();
  if (content == EShopContent::Ingredient && ingredient) ingredient->Show(this);
  else if (ingredient) ingredient->Hide();
  if (content == EShopContent::Upgrade && upgrade) upgrade->Show(this);
  else if (upgrade) upgrade->Hide();
  if (content == EShopContent::Decoration && interior) interior->Show(this);
  else if (interior) interior->Hide();
}

// Counterpart of ShowPage: it lowers the block, hides the back button and closes all three pages.
// It only swaps content; moving the book is up to the caller.
void PopupShop::ShowMenuContent() {
  Block(false);
  SetActive(btnBack, false);
  SetActive(menuContent, true);
  if (UIShopIngredient* p = ingredientContent.Get()) p->Hide();
  if (UiShopUpgrade* p = upgradeContent.Get()) p->Hide();
  if (UiShopInterior* p = interiorContent.Get()) p->Hide();
}

// The block is lowered before the callback runs, at three quarters of the flip, so the last
// fade-in plays unblocked. The callback runs even if the popup is gone and must check its own
// owner. Without a book it all happens immediately.
void PopupShop::PlayNextPage(UiAction callback) {
  Block(true);
  engine::Ref<PopupShop> self(this);
  auto done = [self, callback] {
    if (self) self->Block(false);
    if (callback) callback();
  };
  if (BookAnimation* book = bookAnimation.Get()) book->FlipBookNext(done);
  else done();
}

// As PlayNextPage, but with the backward flip; the callback also comes at three quarters of the
// time.
void PopupShop::PlayPrevPage(UiAction callback) {
  Block(true);
  engine::Ref<PopupShop> self(this);
  auto done = [self, callback] {
    if (self) self->Block(false);
    if (callback) callback();
  };
  if (BookAnimation* book = bookAnimation.Get()) book->FlipBookPrev(done);
  else done();
}

// Draws the notice dot from the controller's flag and the count as unlocked over maximum, for
// example "3/ 12".
void PopupShop::RefreshIngredientProgress() {
  auto& controller = IController<BurgerIngredientController>::Instance();
  SetActive(notiIngredient, controller.notiIngredient);
  if (engine::ui::Text* t = txtIngrdientProgress.Get())
    t->SetText(std::to_string(controller.GetTotalUnlockedIngredient()) + "/ " +
               std::to_string(ConfigAsset<DataBurgerIngredient>::Get().GetMaxIngredientCanUnlock()));
}

void PopupShop::RefreshUpgradeProgress() {
  auto& controller = IController<BurgerUpgradeController>::Instance();
  SetActive(notiUpgrade, controller.notiUpgrade);
  if (engine::ui::Text* t = txtUpgradeProgress.Get())
    t->SetText(std::to_string(controller.GetTotalUpgradePurchased()) + "/ " +
               std::to_string(ConfigAsset<DataBurgerUpgrade>::Get().GetMaxUpgradeCanUnlock()));
}

void PopupShop::RefreshDecorationProgress() {
  // Decorations take no notice flag from their controller, unlike the two entries above, so the
  // dot stays off.
  SetActive(notiDecoration, false);
  if (engine::ui::Text* t = txtDecorationProgress.Get())
    t->SetText(std::to_string(IController<BurgerDecorationController>::Instance().GetTotalDecorationItemUnlocked()) +
               "/ " + std::to_string(ConfigAsset<DataBurgerDecoration>::Get().GetTotalDecorationItemCount()));
}

// ---- ingredient rows

void ShopIngredientItem::InitItem(EBurgerIngredient ingredient) {
  // Binds the row to an ingredient. It may be called again at any time with another one, since the
  // page reuses its rows, so everything visible is set anew.
  const auto& data = ConfigAsset<DataBurgerIngredient>::Get();
  if (const BurgerIngredientConfig* config = data.dicBurgerIngredientConfig.TryGet(ingredient))
    ingredientConfig = *config;
  else {
    ingredientConfig = BurgerIngredientConfig{};
    // With no config entry the row still remembers its ingredient, because OnClickBuy reads it
    // back from ingredientConfig.
    ingredientConfig.ingredient = ingredient;
  }
  if (engine::ui::Image* img = icon.Get()) {
    const std::string* sprite = data.dicOnHandSprite.TryGet(ingredient);
    img->SetSprite(sprite ? *sprite : std::string());
  }
  if (engine::ui::Text* t = txtTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(ingredient) + "_burger_name"));
  rewardState = RowState(IController<BurgerIngredientController>::Instance().IsIngredientUnlocked(ingredient),
                         ingredientConfig.fameUnlock);
  // Exactly one of the three parts shows: the owned mark, the fame requirement, or the buy button.
  SetActive(owned, rewardState == ERewardState::Claimed);
  SetActive(require, rewardState == ERewardState::Progress);
  if (engine::ui::Text* t = txtUnlock.Get()) t->SetText(RequireText(ingredientConfig.fameUnlock));
  if (PurchaseButton* b = btnCoin.Get()) {
    b->gameObject()->SetActive(rewardState == ERewardState::CanClaim);
    // The button keeps this action, so it holds a Ref and does nothing once the row is gone.
    engine::Ref<ShopIngredientItem> self(this);
    b->SetupButton(ingredientConfig.unlockType, ingredientConfig.unlockPrice, [self] {
      if (self) self->OnClickBuy();
    });
  }
}

void ShopIngredientItem::OnClickBuy() {
  // Copied out of the row, because the payment callbacks may run after the row has been bound to
  // something else.
  const EBurgerIngredient ingredient = ingredientConfig.ingredient;
  auto& controller = IController<BurgerIngredientController>::Instance();
  // Owned already, or below the fame gate: nothing is paid.
  if (RowState(controller.IsIngredientUnlocked(ingredient), ingredientConfig.fameUnlock) != ERewardState::CanClaim) {
    // Ownership or fame has changed since the row was drawn, so it is redrawn instead of charging.
    InitItem(ingredient);
    return;
  }
  const ECommonResource type = ingredientConfig.unlockType;
  PackageResource cost;
  // A price is paid by receiving a negative amount: a price of 50 adds a resource of -50.
  cost.AddResource(std::make_shared<CommonResource>(type, -ingredientConfig.unlockPrice));
  engine::Ref<ShopIngredientItem> self(this);
  // The first callback runs when the payment went through: unlock, announce, then redraw the row
  // if it still exists. The second runs when it did not and offers the resource that was asked
  // for.
  cost.ReceiveResource(
      EResourceFrom::UnlockIngredient,
      [self, ingredient] {
        IController<BurgerIngredientController>::Instance().UnlockIngredient(ingredient);
        Popups::ShowPopupUnlockIngredient({ingredient}, {});
        if (self) self->InitItem(ingredient);
      },
      [type] { Popups::ShowPopupPromoteResource(type); });
}

// ---- the ingredient page

void UIShopIngredient::FirstRun() {
  // Called from each entry point that needs the category list, so whichever comes first does the
  // setup. A second pass would only repeat the list and the subscription.
  if (firstRun_) return;
  firstRun_ = true;
  lstCategory.clear();
  for (const auto& [category, list] : ConfigAsset<DataBurgerIngredient>::Get().dicShopIngredientCategory)
    lstCategory.push_back(category);
  listener_ = engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { InitShopItem(); });
}

// The page opens on the All category each time, whatever was selected before. The popup must be
// stored before an arrow is clicked, or the flip is skipped.
void UIShopIngredient::Show(PopupShop* shop) {
  popupShop = engine::Ref<PopupShop>(shop);
  gameObject()->SetActive(true);
  FirstRun();
  OnSelectCookingType(EBurgerShopCategory::All);
}

// Only deactivates the object. The subscription stays, so an update event still rebuilds the rows
// of a hidden page.
void UIShopIngredient::Hide() { gameObject()->SetActive(false); }

void UIShopIngredient::OnSelectCookingType(EBurgerShopCategory type) {
  FirstRun();
  categoryType = type;
  if (engine::ui::Text* t = txtShopTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(type) + "_category"));
  // Rebuilt from config for each category. An unknown category leaves it empty, which hides all
  // the rows.
  lstIngredient.clear();
  if (const auto* list = ConfigAsset<DataBurgerIngredient>::Get().dicShopIngredientCategory.TryGet(type))
    for (EBurgerIngredient i : *list)
      if (!IsBunHalf(i)) lstIngredient.push_back(i);
  InitShopItem();
  // The scroll returns to the top only on a change of category; a rebuild after a purchase goes
  // straight to InitShopItem and keeps the player's place.
  if (engine::ui::ScrollRect* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void UIShopIngredient::InitShopItem() {
  const auto& configs = ConfigAsset<DataBurgerIngredient>::Get().dicBurgerIngredientConfig;
  // Sorts by fame requirement first and by currency second: (50, 1) comes before (100, 0), and
  // (50, 0) before both. An ingredient without config counts as (0, 0). The stable sort keeps
  // equal ones in config order, so repeated rebuilds do not shuffle them.
  auto key = [&configs](EBurgerIngredient i) {
    const BurgerIngredientConfig* c = configs.TryGet(i);
    return std::make_pair(c ? c->fameUnlock : 0, c ? static_cast<int>(c->unlockType) : 0);
  };
  std::stable_sort(lstIngredient.begin(), lstIngredient.end(),
                   [&](EBurgerIngredient a, EBurgerIngredient b) { return key(a) < key(b); });
  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  GrowRows(lstItems, itemPrefab, parent, lstIngredient.size());
  // Walks all existing rows, not just the needed ones: with 8 rows and 5 ingredients, rows 5 to 7
  // are switched off and kept for a longer category.
  for (size_t i = 0; i < lstItems.size(); ++i) {
    ShopIngredientItem* row = lstItems[i].Get();
    if (!row) continue;
    if (i < lstIngredient.size()) {
      row->gameObject()->SetActive(true);
      row->InitItem(lstIngredient[i]);
      // Moving each used row to the end in turn makes the order on screen follow the sorted list.
      row->gameObject()->SetAsLastSibling();
    } else {
      row->gameObject()->SetActive(false);
    }
  }
}

void UIShopIngredient::OnClickNext() {
  FirstRun();
  auto it = std::find(lstCategory.begin(), lstCategory.end(), categoryType);
  // A category that is not in the list counts as -1, so the step forward lands on the first entry.
  const int index = it == lstCategory.end() ? -1 : static_cast<int>(it - lstCategory.begin());
  currentId = Step(index, static_cast<int>(lstCategory.size()), 1);
  engine::Ref<UIShopIngredient> self(this);
  // Runs in the middle of the flip and reads currentId then. The bounds check covers an empty
  // category list, where Step returned 0.
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstCategory.size()))
      self->OnSelectCookingType(self->lstCategory[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayNextPage(show);
  else show();
}

void UIShopIngredient::OnClickPrev() {
  FirstRun();
  auto it = std::find(lstCategory.begin(), lstCategory.end(), categoryType);
  // Not found counts as 0 here, so the step back wraps to the last entry: with 4 categories, 0
  // becomes 3.
  const int index = it == lstCategory.end() ? 0 : static_cast<int>(it - lstCategory.begin());
  currentId = Step(index, static_cast<int>(lstCategory.size()), -1);
  engine::Ref<UIShopIngredient> self(this);
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstCategory.size()))
      self->OnSelectCookingType(self->lstCategory[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayPrevPage(show);
  else show();
}

// ---- upgrade rows

void ShopUpgradeItem::InitItem(EBurgerUpgrade upgrade) {
  const auto& data = ConfigAsset<DataBurgerUpgrade>::Get();
  if (const BurgerUpgradeConfig* config = data.GetConfig(upgrade)) upgradeConfig = *config;
  else {
    upgradeConfig = BurgerUpgradeConfig{};
    // Keeps the upgrade known to OnClickBuy even when config has no entry for it.
    upgradeConfig.upgrade = upgrade;
  }
  if (engine::ui::Image* img = icon.Get()) img->SetSprite(data.GetUpgradeIcon(upgrade));
  if (engine::ui::Text* t = txtTitle.Get()) t->SetText(upgradeConfig.GetName());
  auto& controller = IController<BurgerUpgradeController>::Instance();
  // Kept in a variable because both the row state and the tutorial check below need it.
  const bool bought = controller.IsUpgradePurchased(upgrade);
  rewardState = RowState(bought, upgradeConfig.fameRequire);
  SetActive(owned, rewardState == ERewardState::Claimed);
  SetActive(require, rewardState == ERewardState::Progress);
  if (engine::ui::Text* t = txtRequire.Get()) t->SetText(RequireText(upgradeConfig.fameRequire));
  if (PurchaseButton* b = btnCoin.Get()) {
    b->gameObject()->SetActive(rewardState == ERewardState::CanClaim);
    engine::Ref<ShopUpgradeItem> self(this);
    b->SetupButton(upgradeConfig.costType, upgradeConfig.costValue, [self] {
      if (self) self->OnClickBuy();
    });
  }

  // The fryer hint: once per row object.
  if (DayCompleted() == 1 && upgrade == EBurgerUpgrade::FirstFrier && showTut && !bought) {
    // Cleared before the wait, so a rebuild of the list within that half second does not start the
    // hint a second time.
    showTut = false;
    if (UiHome* home = UiHome::Current()) home->SetBlockPanel(true);
    engine::Ref<ShopUpgradeItem> self(this);
    Wait(0.5f, [self] {
      UiHome* home = UiHome::Current();
      if (!self || !home) {
        // The hint cannot be shown without its row, so the block raised before the wait is lifted
        // again.
        if (home) home->SetBlockPanel(false);
        return;
      }
      PurchaseButton* buy = self->btnCoin.Get();
      home->SetTutPanel(self->rectTransform.Get(), buy ? buy->button.Get() : nullptr,
                        Helper::GetI2Translation("tut_unlockFryer"), EBanerPosition::Bottom);
    });
  }
}

// Checks the live state again before charging, as the ingredient row does. The success callback
// captures only the upgrade and does not redraw the row; that is left to the page's listener for
// ON_BURGER_UPGRADE_UPDATE.
void ShopUpgradeItem::OnClickBuy() {
  const EBurgerUpgrade upgrade = upgradeConfig.upgrade;
  auto& controller = IController<BurgerUpgradeController>::Instance();
  if (RowState(controller.IsUpgradePurchased(upgrade), upgradeConfig.fameRequire) != ERewardState::CanClaim) {
    InitItem(upgrade);
    return;
  }
  const ECommonResource type = upgradeConfig.costType;
  PackageResource cost;
  cost.AddResource(std::make_shared<CommonResource>(type, -upgradeConfig.costValue));
  cost.ReceiveResource(
      EResourceFrom::UnlockUpgrade,
      [upgrade] {
        IController<BurgerUpgradeController>::Instance().PurchaseUpgrade(upgrade);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::RewardedSfx);
      },
      [type] { Popups::ShowPopupPromoteResource(type); });
}

void ShopUpgradeItem::OnClick() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The tooltip sits at the icon, or at the row itself if there is no icon. It does not depend on
  // the row's state, so locked and owned upgrades can be read too.
  engine::Vector3 at = icon ? icon->gameObject()->transform().position() : gameObject()->transform().position();
  ui->ShowPopupTooltip(at, upgradeConfig.GetName(), upgradeConfig.GetDesc());
}

// ---- the upgrade page

void UiShopUpgrade::FirstRun() {
  // One-time setup of the type list and the subscription, as on the ingredient page.
  if (firstRun_) return;
  firstRun_ = true;
  lstUpgradeType.clear();
  for (const auto& [type, list] : ConfigAsset<DataBurgerUpgrade>::Get().dicUpgradeType) lstUpgradeType.push_back(type);
  listener_ = engine::Events::Listen("ON_BURGER_UPGRADE_UPDATE", [this] { InitItem(); });
}

void UiShopUpgrade::Show(PopupShop* shop) {
  popupShop = engine::Ref<PopupShop>(shop);
  gameObject()->SetActive(true);
  FirstRun();
  // The page starts on Kitchen at each opening, so the type last viewed is not kept.
  OnSelectUpgradeType(EBurgerUpgradeType::Kitchen);
}

void UiShopUpgrade::Hide() { gameObject()->SetActive(false); }

void UiShopUpgrade::OnSelectUpgradeType(EBurgerUpgradeType type) {
  FirstRun();
  upgradeType = type;
  if (engine::ui::Text* t = txtShopTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(type) + "_upgrade_name"));
  InitItem();
}

// Rebuilds the whole list, not just one row, because a purchase can reveal further upgrades.
void UiShopUpgrade::InitItem() {
  const auto& data = ConfigAsset<DataBurgerUpgrade>::Get();
  auto& controller = IController<BurgerUpgradeController>::Instance();
  std::vector<EBurgerUpgrade> list;
  if (const auto* all = data.dicUpgradeType.TryGet(upgradeType))
    for (EBurgerUpgrade u : *all) {
      const BurgerUpgradeConfig* c = data.GetConfig(u);
      // An upgrade with visualAfter set is left out until that other one is bought: if B names A,
      // B gets no row before A is purchased. With no config entry there is no such condition.
      const EBurgerUpgrade after = c ? c->visualAfter : EBurgerUpgrade::None;
      if (after == EBurgerUpgrade::None || controller.IsUpgradePurchased(after)) list.push_back(u);
    }
  auto fame = [&data](EBurgerUpgrade u) {
    const BurgerUpgradeConfig* c = data.GetConfig(u);
    return c ? c->fameRequire : 0;
  };
  // Cheapest fame requirement first; equal ones keep their config order, and a missing config
  // counts as 0.
  std::stable_sort(list.begin(), list.end(), [&](EBurgerUpgrade a, EBurgerUpgrade b) { return fame(a) < fame(b); });
  GrowRows(lstItems, itemPrefab, itemParent.Get() ? itemParent.Get() : gameObject(), list.size());
  for (size_t i = 0; i < lstItems.size(); ++i) {
    ShopUpgradeItem* row = lstItems[i].Get();
    if (!row) continue;
    if (i < list.size()) {
      row->gameObject()->SetActive(true);
      row->InitItem(list[i]);
    } else {
      // Rows beyond the current list are hidden, not destroyed, and serve again when a longer type
      // is selected.
      row->gameObject()->SetActive(false);
    }
  }
}

void UiShopUpgrade::OnClickNext() {
  FirstRun();
  auto it = std::find(lstUpgradeType.begin(), lstUpgradeType.end(), upgradeType);
  // As with the ingredient arrows, an unknown type counts as -1 going forward and so leads to the
  // first type.
  const int index = it == lstUpgradeType.end() ? -1 : static_cast<int>(it - lstUpgradeType.begin());
  currentId = Step(index, static_cast<int>(lstUpgradeType.size()), 1);
  engine::Ref<UiShopUpgrade> self(this);
  // The new type is selected only when the flip reaches its callback; until then upgradeType still
  // holds the old one.
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstUpgradeType.size()))
      self->OnSelectUpgradeType(self->lstUpgradeType[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayNextPage(show);
  else show();
}

void UiShopUpgrade::OnClickPrev() {
  FirstRun();
  auto it = std::find(lstUpgradeType.begin(), lstUpgradeType.end(), upgradeType);
  // Going back, an unknown type counts as 0 and wraps to the last type.
  const int index = it == lstUpgradeType.end() ? 0 : static_cast<int>(it - lstUpgradeType.begin());
  currentId = Step(index, static_cast<int>(lstUpgradeType.size()), -1);
  engine::Ref<UiShopUpgrade> self(this);
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstUpgradeType.size()))
      self->OnSelectUpgradeType(self->lstUpgradeType[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayPrevPage(show);
  else show();
}
