/*
 * Builds the object trees of the shop book, its rows, the decoration preview, the store and the
 * "not enough" popup in code, and registers each builder under a template name. A builder creates
 * the visuals, adds the component that drives them, stores references to the parts in it and
 * connects the buttons to its methods. Texts and icons that depend on data are left for that
 * component to fill. The book's pages know their rows only by template name, so Register must run
 * before a page creates its rows. Objects created later are drawn over earlier siblings, so the
 * order of creation matters throughout.
 */
#include "meta/shop/ShopTemplates.h"

#include <string>

#include "app/services/AdsButton.h"
#include "app/services/DataIAP.h"
#include "app/startup/ConfigAsset.h"
#include "burger/kitchen/BurgerDecorSpots.h"
#include "core/ui/PurchaseButton.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "engine/Enum.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/MetaTemplateKit.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/shop/ShopBook.h"
#include "meta/shop/ShopInterior.h"
#include "meta/shop/ShopStore.h"

namespace {

using namespace meta_ui;
using engine::ui::CanvasGroup;
using engine::ui::LayoutElement;

// Shared by the ingredient and upgrade rows; 840 fits inside the 880 wide list that Page makes.
constexpr Vector2 kRowSize{840, 170};

// A row of a vertical list: a cream panel of a fixed size.
GameObject* RowPanel(const std::string& name, GameObject* parent, Vector2 size) {
  Image* bg = UiStyle::MakePanel(name, parent, {0, 0}, size, UiStyle::kPanel);
  bg->SetColor(UiStyle::Cream());
  // The size is given a second time as the preferred size, which is what a layout reads when it
  // arranges its children. Without it the list could not know how high a row should be.
  auto* le = bg->gameObject()->AddComponent<LayoutElement>();
  le->SetPreferredWidth(size.x);
  le->SetPreferredHeight(size.y);
  return bg->gameObject();
}

// Takes no wording, unlike Label, which is given a translation key: whoever holds the reference
// sets the text later. Rich text is switched on so that markup in that text is applied instead of
// being shown as characters.
Text* Plain(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            Color color = UiStyle::TextBrown(), engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color, align);
  t->SetRichText(true);
  return t;
}

// A buy button priced in coins or gems.
PurchaseButton* BuyButton(GameObject* parent, Vector2 pos, Vector2 size = {230, 100}) {
  // No click listener is added here; the row receives the PurchaseButton and works with that. The
  // object is called "BtnCoin" for gem prices too, so the name says nothing about the currency.
  Button* b = UiStyle::MakeButton("BtnCoin", parent, pos, size, "ui/button_yellow", "", 40);
  auto* purchase = b->gameObject()->AddComponent<PurchaseButton>();
  purchase->button = Ref<Button>(b);
  // The caption is the child "Text" made by MakeButton. If it isn't found, txtVisual stays unset.
  if (GameObject* t = b->gameObject()->Find("Text")) {
    Text* text = t->GetComponent<Text>();
    text->SetRichText(true);
    purchase->txtVisual = Ref<Text>(text);
  }
  purchase->sprCoin = "ui/button_yellow";
  purchase->sprGem = "ui/button_blue";
  purchase->sprGray = "ui/button_grey";
  return purchase;
}

// pivotX picks the edge that sits on x and about which the image turns or scales: 1 is the right
// edge, 0 the left. At x -470, a 90 wide image with pivot 1 covers -560 to -470, and a 930 wide
// one with pivot 0 covers -470 to 460. The position is set after the pivot because it is measured
// to the pivot. Raycasts are off so the sheets don't catch clicks.
Image* Fold(const std::string& name, GameObject* parent, float pivotX, float x, Vector2 size, const std::string& sprite) {
  Image* img = UiStyle::MakeImage(name, parent, {0, 0}, size, sprite);
  RectTransform* rt = Rect(img->gameObject());
  rt->SetPivot({pivotX, 0.5f});
  rt->SetAnchoredPosition({x, 0});
  img->SetRaycastTarget(false);
  return img;
}

// Built from an image instead of MakeButton, since an arrow needs no caption. The image must be
// set as the target graphic for the button's state changes to show on it.
Button* Arrow(const std::string& name, GameObject* parent, Vector2 pos, const std::string& sprite) {
  Image* img = UiStyle::MakeImage(name, parent, pos, {110, 110}, sprite);
  auto* b = img->gameObject()->AddComponent<Button>();
  b->SetTargetGraphic(img);
  Common(b);
  return b;
}

// ---- rows

GameObject* BuildIngredientRow(GameObject* parent) {
  // Require, Owned and the buy button share the right side of the row: they cover x 50 to 350, 150
  // to 390 and 175 to 405. No more than one should therefore be visible at a time. Nothing is
  // hidden here, so ShopIngredientItem has to choose by the state of its ingredient.
  GameObject* root = RowPanel("ShopIngredientItem", parent, kRowSize);
  auto* row = root->AddComponent<ShopIngredientItem>();
  UiStyle::MakeImage("IconBg", root, {-330, 0}, {150, 150}, "ui/item_bg_common")->SetRaycastTarget(false);
  Image* icon = UiStyle::MakeImage("Icon", root, {-330, 0}, {124, 124}, "");
  icon->SetPreserveAspect(true);
  row->icon = Ref<Image>(icon);
  row->txtTitle = Ref<Text>(Plain("TxtTitle", root, {-40, 0}, {400, 80}, 38, UiStyle::TextBrown(),
                                  engine::TextAlign::MiddleLeft));
  GameObject* require = UiStyle::MakeRect("Require", root, {200, 0}, {300, 120})->gameObject();
  UiStyle::MakeImage("Lock", require, {-100, 0}, {70, 80}, "shop/lock");
  row->txtUnlock = Ref<Text>(Plain("TxtUnlock", require, {40, 0}, {200, 70}, 38));
  row->require = Ref<GameObject>(require);
  GameObject* owned = UiStyle::MakeRect("Owned", root, {270, 0}, {240, 120})->gameObject();
  UiStyle::MakeImage("Check", owned, {-70, 0}, {80, 80}, "home/check");
  Label("TxtOwned", owned, {40, 0}, {150, 60}, 34, "txt_owned");
  row->owned = Ref<GameObject>(owned);
  row->btnCoin = Ref<PurchaseButton>(BuyButton(root, {290, 0}));
  return root;
}

// The whole row is a button here, besides the buy button on its right. The icon, its background,
// the lock and the check mark have raycasts off so that a tap on them reaches the row's own panel.
// An image added later needs the same, or it may take the tap.
GameObject* BuildUpgradeRow(GameObject* parent) {
  GameObject* root = RowPanel("ShopUpgradeItem", parent, kRowSize);
  auto* row = root->AddComponent<ShopUpgradeItem>();
  row->rectTransform = Ref<RectTransform>(Rect(root));
  auto* tap = root->AddComponent<Button>();
  tap->SetTargetGraphic(root->GetComponent<Image>());
  // The listener holds a Ref instead of a plain pointer and tests it on each click, so a click
  // does nothing once the row is gone.
  Ref<ShopUpgradeItem> self(row);
  tap->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  UiStyle::MakeImage("IconBg", root, {-330, 0}, {150, 150}, "ui/item_bg_great")->SetRaycastTarget(false);
  Image* icon = UiStyle::MakeImage("Icon", root, {-330, 0}, {124, 124}, "");
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  row->icon = Ref<Image>(icon);
  row->txtTitle = Ref<Text>(Plain("TxtTitle", root, {-40, 0}, {400, 80}, 36, UiStyle::TextBrown(),
                                  engine::TextAlign::MiddleLeft));
  GameObject* require = UiStyle::MakeRect("Require", root, {200, 0}, {300, 120})->gameObject();
  UiStyle::MakeImage("Lock", require, {-100, 0}, {70, 80}, "shop/lock")->SetRaycastTarget(false);
  row->txtRequire = Ref<Text>(Plain("TxtRequire", require, {40, 0}, {200, 70}, 38));
  row->require = Ref<GameObject>(require);
  GameObject* owned = UiStyle::MakeRect("Owned", root, {270, 0}, {240, 120})->gameObject();
  UiStyle::MakeImage("Check", owned, {-70, 0}, {80, 80}, "home/check")->SetRaycastTarget(false);
  Label("TxtOwned", owned, {40, 0}, {150, 60}, 34, "txt_owned");
  row->owned = Ref<GameObject>(owned);
  row->btnCoin = Ref<PurchaseButton>(BuyButton(root, {290, 0}));
  return root;
}

// Buy and equip occupy the same spot at x 280, y 0, so they exclude each other. The equipped mark
// and the unequip button are meant to appear together: the mark covers y 10 to 80 and the button
// -80 to 0, which both fit in the row's height of 200. That is why this row is higher than
// kRowSize.
GameObject* BuildDecorationRow(GameObject* parent) {
  GameObject* root = RowPanel("ShopDecorationItem", parent, {840, 200});
  auto* row = root->AddComponent<ShopDecorationItem>();
  UiStyle::MakeImage("IconBg", root, {-320, 0}, {170, 170}, "ui/item_bg_rare")->SetRaycastTarget(false);
  Image* icon = UiStyle::MakeImage("Icon", root, {-320, 0}, {150, 150}, "");
  icon->SetPreserveAspect(true);
  row->icon = Ref<Image>(icon);
  row->txtBonus = Ref<Text>(Plain("TxtBonus", root, {-20, 45}, {380, 60}, 32, UiStyle::TextBrown(),
                                  engine::TextAlign::MiddleLeft));
  Ref<ShopDecorationItem> self(row);
  Button* preview = KeyButton("BtnPreview", root, {-70, -40}, {240, 80}, "ui/button_blue", "txt_preview", 34);
  preview->onClick.AddListener([self] {
    if (self) self->OnClickPreview();
  });
  Common(preview);
  row->btnPreview = Ref<Button>(preview);
  row->btnCoin = Ref<PurchaseButton>(BuyButton(root, {280, 0}));
  Button* equip = KeyButton("BtnEquip", root, {280, 0}, {230, 100}, "ui/button_green", "txt_equip", 38);
  equip->onClick.AddListener([self] {
    if (self) self->OnClickEquip();
  });
  Common(equip);
  row->btnEquip = Ref<GameObject>(equip->gameObject());
  GameObject* owned = UiStyle::MakeRect("Owned", root, {280, 45}, {240, 70})->gameObject();
  UiStyle::MakeImage("Check", owned, {-85, 0}, {60, 60}, "home/check");
  Label("TxtEquipped", owned, {30, 0}, {170, 60}, 30, "txt_equipped");
  row->owned = Ref<GameObject>(owned);
  Button* unequip = KeyButton("BtnUnequip", root, {280, -40}, {220, 80}, "ui/button_grey", "txt_unequip", 32);
  unequip->onClick.AddListener([self] {
    if (self) self->OnClickUnequip();
  });
  Common(unequip);
  row->btnUnequip = Ref<GameObject>(unequip->gameObject());
  return root;
}

// ---- the shop book

// One page of the book: a title between two arrows and a scroll list.
struct PageParts {
  // These are plain pointers into the tree that Page has just built, for use while wiring it. What
  // has to last is copied into Refs by BuildShop.
  GameObject* root;
  Text* title;
  Button* prev;
  Button* next;
  ScrollRect* scroll;
  // The inner rect that scrolls: rows belong under this one, not under root, or they would not
  // move with the list.
  RectTransform* content;
};

// Lays out the part that all three pages of the book share. The list is 1260 high around y -70, so
// it covers -700 to 560, and the ribbon, 120 high around 620, starts exactly at 560. Changing one
// of these numbers means changing the other. The arrows are returned without listeners, because
// their action depends on the page.
PageParts Page(const std::string& name, GameObject* parent) {
  PageParts p{};
  p.root = UiStyle::MakeStretched(name, parent)->gameObject();
  Image* ribbon = UiStyle::MakeImage("Ribbon", p.root, {0, 620}, {620, 120}, "shop/ribbon");
  ribbon->SetRaycastTarget(false);
  p.title = Plain("TxtShopTitle", ribbon->gameObject(), {0, 8}, {520, 90}, 50, UiStyle::White());
  p.prev = Arrow("BtnPrev", p.root, {-380, 620}, "shop/arrow_left");
  p.next = Arrow("BtnNext", p.root, {380, 620}, "shop/arrow_right");
  p.content = ScrollList(p.root, {0, -70}, {880, 1260}, &p.scroll, 18);
  return p;
}

// Writes through all three output pointers without a check, so none may be null. The click
// listener is left to the caller, which gets the button through buttonOut.
GameObject* MenuEntry(const std::string& name, GameObject* parent, float y, const std::string& icon,
                      const std::string& key, Text** progress, GameObject** noti, Button** buttonOut) {
  Image* bg = UiStyle::MakePanel(name, parent, {0, y}, {760, 250}, "shop/menu_entry");
  bg->SetSliceBorder(40);
  auto* b = bg->gameObject()->AddComponent<Button>();
  b->SetTargetGraphic(bg);
  Common(b);
  UiStyle::MakeImage("Icon", bg->gameObject(), {-250, 0}, {190, 190}, icon)->SetRaycastTarget(false);
  Label("TxtName", bg->gameObject(), {90, 40}, {460, 80}, 50, key);
  Image* bar = UiStyle::MakePanel("ProgressBg", bg->gameObject(), {90, -50}, {300, 70}, UiStyle::kBarBg);
  bar->SetRaycastTarget(false);
  *progress = Plain("TxtProgress", bar->gameObject(), {0, 2}, {280, 60}, 38);
  // Placed on the upper right corner, it reaches 7 units above the 250 high entry (100 + 32
  // against 125). Raycasts are off so that it doesn't cover part of the button.
  Image* dot = UiStyle::MakeImage("Noti", bg->gameObject(), {350, 100}, {64, 64}, UiStyle::kNoti);
  dot->SetRaycastTarget(false);
  *noti = dot->gameObject();
  *buttonOut = b;
  return bg->gameObject();
}

// The popup is stacked from back to front: the dimming layer, the book with its content, the back
// and close buttons and finally the input block. Moving a step changes what covers what. The menu
// is the only content left active; the three pages start hidden.
GameObject* BuildShop(GameObject* parent) {
  GameObject* root = UiStyle::MakeStretched(IPopupShop::kTemplateName, parent)->gameObject();
  auto* p = root->AddComponent<PopupShop>();
  p->allowBackKey = true;
  UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>()->SetColor(UiStyle::Dim());
  GameObject* book = UiStyle::MakeRect("Book", root, {20, -40}, {940, 1520})->gameObject();
  // The left edge of the 940 wide book (-940 / 2), used as the hinge for all the folds.
  constexpr float spine = -470;
  // The folds are made in drawing order, with the front cover last and so on top. BookPageBase is
  // the one sheet not given to BookAnimation, so it stays in place behind the moving ones.
  auto* anim = book->AddComponent<BookAnimation>();
  anim->bookCoverLeft = Ref<RectTransform>(Rect(Fold("BookCoverLeft", book, 1, spine, {90, 1520}, "shop/book_cover_inner")->gameObject()));
  Fold("BookPageBase", book, 0, spine, {930, 1480}, "shop/book_page");
  anim->bookPageRight = Ref<RectTransform>(Rect(Fold("BookPageRight", book, 0, spine, {930, 1480}, "shop/book_page")->gameObject()));
  anim->bookPageLeft = Ref<RectTransform>(Rect(Fold("BookPageLeft", book, 1, spine, {70, 1480}, "shop/book_page_left")->gameObject()));
  // The cover is hinged 10 further left and is 960 wide, so it covers -480 to 480 and stands out
  // 10 beyond the book on both sides.
  anim->bookCoverRight = Ref<RectTransform>(Rect(Fold("BookCoverRight", book, 0, spine - 10, {960, 1520}, "shop/book_cover")->gameObject()));
  GameObject* content = UiStyle::MakeRect("Content", book, {10, 0}, {900, 1440})->gameObject();
  // One CanvasGroup over the menu and all pages lets the animation fade them together, without
  // touching each element. The content is created after the folds, so it appears on top of them.
  anim->canvasGroup = Ref<CanvasGroup>(content->AddComponent<CanvasGroup>());
  p->bookAnimation = Ref<BookAnimation>(anim);
  Ref<PopupShop> self(p);

  // The menu, drawn on the cover.
  GameObject* menu = UiStyle::MakeStretched("MenuContent", content)->gameObject();
  Image* plate = UiStyle::MakePanel("TitlePlate", menu, {0, 560}, {640, 150}, "shop/ribbon");
  plate->SetRaycastTarget(false);
  Label("TxtTitle", plate->gameObject(), {0, 8}, {560, 110}, 64, "txt_shop_title", UiStyle::White());
  // These three are overwritten by each MenuEntry call, so the results must be stored in the popup
  // before the next entry is made.
  Text* progress = nullptr;
  GameObject* noti = nullptr;
  Button* entry = nullptr;
  MenuEntry("BtnIngredient", menu, 250, "shop/menu_ingredient", "txt_shop_ingredient", &progress, &noti, &entry);
  p->txtIngrdientProgress = Ref<Text>(progress);
  p->notiIngredient = Ref<GameObject>(noti);
  entry->onClick.AddListener([self] {
    if (self) self->OnClickIngredient();
  });
  MenuEntry("BtnUpgrade", menu, -50, "shop/menu_upgrade", "txt_shop_upgrade", &progress, &noti, &entry);
  p->txtUpgradeProgress = Ref<Text>(progress);
  p->notiUpgrade = Ref<GameObject>(noti);
  p->upgradeShopButton = Ref<Button>(entry);
  entry->onClick.AddListener([self] {
    if (self) self->OnClickUpgrade();
  });
  MenuEntry("BtnDecoration", menu, -350, "shop/menu_decoration", "txt_shop_decoration", &progress, &noti, &entry);
  p->txtDecorationProgress = Ref<Text>(progress);
  p->notiDecoration = Ref<GameObject>(noti);
  entry->onClick.AddListener([self] {
    if (self) self->OnClickDecoration();
  });
  p->menuContent = Ref<GameObject>(menu);

  // The page gets its row template by name and the list content as the parent for its rows. The
  // arrow listeners capture the component as a plain pointer, which relies on the arrows lying
  // under the very object that holds it, so that they go away together. The other two pages are
  // wired in the same way.
  PageParts ing = Page("IngredientContent", content);
  auto* ingredient = ing.root->AddComponent<UIShopIngredient>();
  ingredient->itemPrefab = ShopTemplates::kIngredientRow;
  ingredient->itemParent = Ref<GameObject>(ing.content->gameObject());
  ingredient->scrollRect = Ref<ScrollRect>(ing.scroll);
  ingredient->txtShopTitle = Ref<Text>(ing.title);
  ing.prev->onClick.AddListener([ingredient] { ingredient->OnClickPrev(); });
  ing.next->onClick.AddListener([ingredient] { ingredient->OnClickNext(); });
  ing.root->SetActive(false);
  p->ingredientContent = Ref<UIShopIngredient>(ingredient);

  // Unlike the other two pages, this one is not given its ScrollRect, so UiShopUpgrade has no
  // reference for moving the list.
  PageParts upg = Page("UpgradeContent", content);
  auto* upgrade = upg.root->AddComponent<UiShopUpgrade>();
  upgrade->itemPrefab = ShopTemplates::kUpgradeRow;
  upgrade->itemParent = Ref<GameObject>(upg.content->gameObject());
  upgrade->txtShopTitle = Ref<Text>(upg.title);
  upg.prev->onClick.AddListener([upgrade] { upgrade->OnClickPrev(); });
  upg.next->onClick.AddListener([upgrade] { upgrade->OnClickNext(); });
  upg.root->SetActive(false);
  p->upgradeContent = Ref<UiShopUpgrade>(upgrade);

  PageParts dec = Page("InteriorContent", content);
  auto* interior = dec.root->AddComponent<UiShopInterior>();
  interior->itemPrefab = ShopTemplates::kDecorationRow;
  interior->itemParent = Ref<GameObject>(dec.content->gameObject());
  interior->scrollRect = Ref<ScrollRect>(dec.scroll);
  interior->txtShopTitle = Ref<Text>(dec.title);
  dec.prev->onClick.AddListener([interior] { interior->OnClickPrevCategory(); });
  dec.next->onClick.AddListener([interior] { interior->OnClickNextCategory(); });
  dec.root->SetActive(false);
  p->interiorContent = Ref<UiShopInterior>(interior);

  Button* back = UiStyle::MakeButton("BtnBack", root, {-420, 780}, {130, 130}, "shop/button_back", "");
  back->onClick.AddListener([self] {
    if (self) self->OnClickBack();
  });
  Common(back);
  p->btnBack = Ref<GameObject>(back->gameObject());
  // No listener is added here: the button is just handed to the popup through buttonClose.
  Button* close = UiStyle::MakeButton("BtnClose", root, {460, 780}, {120, 120}, UiStyle::kButtonClose, "");
  p->buttonClose = Ref<Button>(close);
  // A fully transparent image still receives pointer hits. Stretched over everything and created
  // last, it stops input to the book and the buttons while it is active, so it must start inactive
  // and be switched off again after use.
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  block->SetActive(false);
  p->blockPanel = Ref<GameObject>(block);
  return root;
}

// ---- the decoration preview

GameObject* BuildPreview(GameObject* parent) {
  // PopupShell returns the popup component and writes the inner panel through the last argument;
  // further parts go under that panel.
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupPreviewDecoration>(IPopupDecorPreview::kTemplateName, parent, "txt_decor_preview",
                                              {980, 1760}, &panel);
  RectTransform* view = UiStyle::MakeRect("Restaurant", panel, {0, 70}, {720, 1280});
  view->gameObject()->AddComponent<Image>()->SetColor(engine::Color::FromHex("#3B2A20"));
  // Clips the decoration images to the 720 by 1280 view, since one near the edge would otherwise
  // be drawn over the rest of the popup.
  view->gameObject()->AddComponent<engine::ui::RectMask2D>();
  // A small rect at the centre of the view that serves as the origin: a spot at 0, 0 lands in the
  // middle.
  GameObject* spots = UiStyle::MakeRect("Spots", view->gameObject(), {0, 0}, {10, 10})->gameObject();
  // The counter's decoration spots, back to front.
  for (const Quelt::BurgerMode::BurgerDecorSpot& spot : Quelt::BurgerMode::kCounterDecorSpots) {
    // Spot coordinates are in units and are scaled to pixels here. Image i in lstPreviewImage
    // belongs to entry i of kCounterDecorSpots, so the order of that table sets both the index and
    // which image covers which.
    Image* img = UiStyle::MakeImage(engine::EnumToString(spot.position), spots,
                                    {spot.at.x * PopupPreviewDecoration::kUnitPixels,
                                     spot.at.y * PopupPreviewDecoration::kUnitPixels},
                                    {200, 200}, "");
    img->SetRaycastTarget(false);
    p->lstPreviewImage.emplace_back(img);
  }
  Ref<PopupPreviewDecoration> self(p);
  // Makes one of the two price buttons and returns its object and caption. The lambda may capture
  // by reference because it is used only within this function, but the click listener outlives the
  // function and therefore copies self. The coin, gem, equip and unequip buttons all lie at 0,
  // -720 with the same size, so the popup must show one at a time.
  auto priced = [&](const std::string& name, const std::string& sprite) {
    Button* b = UiStyle::MakeButton(name, panel, {0, -720}, {360, 130}, sprite, "", 50);
    Text* t = b->gameObject()->Find("Text")->GetComponent<Text>();
    t->SetRichText(true);
    b->onClick.AddListener([self] {
      if (self) self->OnClickBuy();
    });
    Common(b);
    return std::pair{b->gameObject(), t};
  };
  auto [coin, coinText] = priced("BtnCoin", "ui/button_yellow");
  p->btnCoin = Ref<GameObject>(coin);
  p->txtCoin = Ref<Text>(coinText);
  auto [gem, gemText] = priced("BtnGem", "ui/button_blue");
  p->btnGem = Ref<GameObject>(gem);
  p->txtGem = Ref<Text>(gemText);
  Button* equip = KeyButton("BtnEquip", panel, {0, -720}, {360, 130}, "ui/button_green", "txt_equip", 50);
  equip->onClick.AddListener([self] {
    if (self) self->OnClickEquip();
  });
  Common(equip);
  p->btnEquip = Ref<GameObject>(equip->gameObject());
  Button* unequip = KeyButton("BtnUnequip", panel, {0, -720}, {360, 130}, "ui/button_grey", "txt_unequip", 50);
  unequip->onClick.AddListener([self] {
    if (self) self->OnClickUnequip();
  });
  Common(unequip);
  p->btnUnequip = Ref<GameObject>(unequip->gameObject());
  return p->gameObject();
}

// ---- the store

ShopTabButton* Tab(GameObject* parent, EShopTab type, float x) {
  // A tab has two looks on top of each other: the grey button with txtTitle1, and a green panel of
  // the same size with txtTitle2. Showing the green panel covers the grey one, so a title has to
  // be set on both texts.
  Button* b = UiStyle::MakeButton("Btn" + engine::EnumToString(type), parent, {x, 0}, {290, 110}, "ui/button_grey", "", 40);
  GameObject* go = b->gameObject();
  auto* tab = go->AddComponent<ShopTabButton>();
  tab->tabType = type;
  tab->interactButton = Ref<Button>(b);
  if (GameObject* t = go->Find("Text")) tab->txtTitle1 = Ref<Text>(t->GetComponent<Text>());
  Image* selected = UiStyle::MakePanel("Selected", go, {0, 0}, {290, 110}, "ui/button_green");
  selected->SetSliceBorder(30);
  selected->SetRaycastTarget(false);
  tab->txtTitle2 = Ref<Text>(Plain("Text", selected->gameObject(), {0, 4}, {270, 100}, 40, UiStyle::White()));
  tab->selectedIcon = Ref<GameObject>(selected->gameObject());
  // Created after the green panel, so the dot would be drawn over it if both were active.
  Image* dot = UiStyle::MakeImage("Noti", go, {130, 40}, {50, 50}, UiStyle::kNoti);
  dot->SetRaycastTarget(false);
  tab->notiObj = Ref<GameObject>(dot->gameObject());
  // The component sits on the same object as the button, so the plain pointer lives as long as the
  // listener's owner.
  b->onClick.AddListener([tab] { tab->OnClick(); });
  Common(b);
  return tab;
}

// Store cells are larger than the book's rows and fit inside the 940 wide lists of the store.
constexpr Vector2 kCellSize{900, 220};

GameObject* CellPanel(const std::string& name, GameObject* parent) {
  GameObject* cell = RowPanel(name, parent, kCellSize);
  UiStyle::MakeImage("IconBg", cell, {-330, 0}, {190, 190}, "shop/cell_glow")->SetRaycastTarget(false);
  return cell;
}

// Hands the caption out through a pointer, because the item component writes the price into it,
// and returns the button so that the caller can add its own purchase action.
Button* PriceButton(GameObject* cell, Text** caption) {
  Button* b = UiStyle::MakeButton("BtnPrice", cell, {300, -10}, {250, 110}, "ui/button_yellow", "", 42);
  Text* t = b->gameObject()->Find("Text")->GetComponent<Text>();
  t->SetRichText(true);
  *caption = t;
  Common(b);
  return b;
}

// The prefix in the object's name tells promoted cells from regular ones. packType and the
// references are assigned right after the component is added, because ShopIAPItem has a Start that
// must find them in place.
void IapCell(GameObject* parent, EIAPPackType pack, bool promoted) {
  GameObject* cell = CellPanel((promoted ? "Promote" : "Pack") + engine::EnumToString(pack), parent);
  auto* item = cell->AddComponent<ShopIAPItem>();
  item->packType = pack;
  item->isPromotePack = promoted;
  Image* icon = UiStyle::MakeImage("PackIcon", cell, {-330, 0}, {170, 170}, "");
  icon->SetPreserveAspect(true);
  item->packIcon = Ref<Image>(icon);
  item->txtTitle = Ref<Text>(Plain("TxtTitle", cell, {-40, 55}, {380, 60}, 36, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft));
  // Four reward texts in two columns and two rows: i 0 is at -110, -20, i 1 at 70, -20, i 2 at
  // -110, -70 and i 3 at 70, -70. A pack with more than four rewards has no text for the rest.
  for (int i = 0; i < 4; ++i)
    item->lstTxtItems.emplace_back(Plain("TxtItem" + std::to_string(i), cell,
                                         {-110.0f + 180.0f * static_cast<float>(i % 2), i < 2 ? -20.0f : -70.0f},
                                         {170, 50}, 30, UiStyle::TextBrown(), engine::TextAlign::MiddleLeft));
  Text* price = nullptr;
  Button* buy = PriceButton(cell, &price);
  item->txtPrice = Ref<Text>(price);
  buy->onClick.AddListener([item] { item->OnClickBuy(); });
  // The sale parts are decided while the cell is built, so the configuration must be loaded by
  // then. With a salePercent of 30 the old price and the tag are created; with 0, or no entry for
  // the pack, txtFakePrice and txtSale stay unset and code using them has to allow for that.
  const IAPConfig* config = ConfigAsset<DataIAP>::Get().dicConfigs.TryGet(pack);
  if (config && config->salePercent > 0) {
    Text* fake = Plain("TxtFakePrice", cell, {300, 72}, {220, 50}, 30, engine::Color::FromHex("#8C6E5A"));
    // The strike line is a child of the old price, so it moves and hides with it. Its width is
    // fixed at 150 and doesn't follow the length of the price.
    Image* strike = UiStyle::MakeImage("Strike", fake->gameObject(), {0, 0}, {150, 5}, "");
    strike->SetColor(engine::Color::FromHex("#C0392B"));
    strike->SetRaycastTarget(false);
    item->txtFakePrice = Ref<Text>(fake);
    Image* tag = UiStyle::MakeImage("SaleTag", cell, {-400, 70}, {120, 80}, "shop/sale_tag");
    tag->SetRaycastTarget(false);
    item->txtSale = Ref<Text>(Plain("TxtSale", tag->gameObject(), {0, 2}, {110, 60}, 30, UiStyle::White()));
  }
  if (promoted) {
    Image* ribbon = UiStyle::MakeImage("Hot", cell, {380, 90}, {120, 60}, "shop/sale_tag");
    ribbon->SetRaycastTarget(false);
    Label("TxtHot", ribbon->gameObject(), {0, 2}, {110, 50}, 26, "txt_hot_offer", UiStyle::White());
  }
}

// ShopCoinItem fills itself in Start through InitItem, so shopCoin and the references have to be
// set before Start runs. A value changed later needs another call to InitItem.
void CoinCell(GameObject* parent, EShopCoin coin) {
  GameObject* cell = CellPanel("Coin" + engine::EnumToString(coin), parent);
  auto* item = cell->AddComponent<ShopCoinItem>();
  item->shopCoin = coin;
  Image* icon = UiStyle::MakeImage("ShopIcon", cell, {-330, 0}, {170, 170}, "");
  icon->SetPreserveAspect(true);
  item->shopIcon = Ref<Image>(icon);
  item->txtValue = Ref<Text>(Plain("TxtValue", cell, {-40, 0}, {380, 80}, 46, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft));
  Text* price = nullptr;
  PriceButton(cell, &price)->onClick.AddListener([item] { item->OnClickBuy(); });
  item->txtPrice = Ref<Text>(price);
}

// The booster and the id together tell one cell from another, in the component as well as in the
// object's name: FastCooking with id 1 becomes "BoosterFastCooking1". The name label needs no
// reference, as its key, here "FastCooking_burger_booster_name", is known at build time.
void BoosterCell(GameObject* parent, EBooster booster, int id) {
  GameObject* cell = CellPanel("Booster" + engine::EnumToString(booster) + std::to_string(id), parent);
  auto* item = cell->AddComponent<ShopBoosterItem>();
  item->shopBooster = booster;
  item->shopId = id;
  Image* icon = UiStyle::MakeImage("ShopIcon", cell, {-330, 0}, {170, 170}, "");
  icon->SetPreserveAspect(true);
  item->shopIcon = Ref<Image>(icon);
  Label("TxtName", cell, {-40, 45}, {380, 60}, 34, engine::EnumToString(booster) + "_burger_booster_name",
        UiStyle::TextBrown(), engine::TextAlign::MiddleLeft);
  item->txtValue = Ref<Text>(Plain("TxtValue", cell, {-40, -30}, {380, 70}, 42, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft));
  Text* price = nullptr;
  PriceButton(cell, &price)->onClick.AddListener([item] { item->OnClickBuy(); });
  item->txtPrice = Ref<Text>(price);
}

// The placement is stored twice, in ShopFreeItem and in AdsButton, and both must name the same
// one, or the button's look would not match what a claim refers to. The large picture is fixed by
// the sprite argument, while only the small icon beside it is handed to the item.
void FreeCell(GameObject* parent, EAdsRewardPlacement placement, const std::string& sprite) {
  GameObject* cell = CellPanel("Free" + engine::EnumToString(placement), parent);
  auto* item = cell->AddComponent<ShopFreeItem>();
  item->adsPlacement = placement;
  UiStyle::MakeImage("ItemIcon", cell, {-330, 0}, {160, 160}, sprite)->SetPreserveAspect(true);
  item->icon = Ref<Image>(UiStyle::MakeImage("Icon", cell, {-250, 70}, {70, 70}, ""));
  item->txtValue = Ref<Text>(Plain("TxtValue", cell, {-40, 0}, {380, 80}, 44, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft));
  Button* claim = UiStyle::MakeButton("BtnClaim", cell, {300, -10}, {250, 110}, "ui/button_green", "", 38);
  auto* ads = claim->gameObject()->AddComponent<AdsButton>();
  ads->adsPlacement = placement;
  ads->btnOn = "ui/button_green";
  ads->btnOff = "ui/button_grey";
  ads->button = Ref<Button>(claim);
  ads->image = Ref<Image>(claim->gameObject()->GetComponent<Image>());
  if (GameObject* t = claim->gameObject()->Find("Text")) {
    ads->txtVisual = Ref<Text>(t->GetComponent<Text>());
    t->GetComponent<Text>()->SetRichText(true);
  }
  ads->noti = Ref<GameObject>(UiStyle::MakeImage("Noti", claim->gameObject(), {110, 45}, {46, 46}, UiStyle::kNoti)->gameObject());
  // The click goes to the item; the AdsButton on the same object is given no listener here.
  claim->onClick.AddListener([item] { item->OnClickClaim(); });
}

// Builds all three tabs at once, so switching tabs only shows and hides panels. The panels share
// one position and size, so just one may be active: currency stays on, which matches the initial
// value of currentSelectedTab, and the other two are switched off.
GameObject* BuildStore(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupShopIap>(PopupShopIap::kTemplateName, parent, "txt_store_title", {1000, 1780}, &panel);
  GameObject* tabs = UiStyle::MakeRect("Tabs", panel, {0, 640}, {960, 120})->gameObject();
  // The tabs are 290 wide and 310 apart, which leaves gaps of 20 between them.
  p->btnCurrency = Ref<ShopTabButton>(Tab(tabs, EShopTab::Currency, -310));
  p->btnOffer = Ref<ShopTabButton>(Tab(tabs, EShopTab::Offer, 0));
  p->btnBooster = Ref<ShopTabButton>(Tab(tabs, EShopTab::Booster, 310));

  // Returns the panel to show or hide and the list content that takes the cells; mixing them up
  // would put cells outside the scrolling part.
  auto tabPanel = [&](const std::string& name, ScrollRect** scroll) {
    GameObject* root = UiStyle::MakeRect(name, panel, {0, -90}, {940, 1360})->gameObject();
    RectTransform* content = ScrollList(root, {0, 0}, {940, 1360}, scroll, 18);
    return std::pair{root, content->gameObject()};
  };
  ScrollRect* currencyScroll = nullptr;
  auto [currency, currencyList] = tabPanel("CurrencyPanel", &currencyScroll);
  // The order matters beyond looks: gem packs are at the top of the list and coin cells at the
  // bottom, with the free cells between them. Opening the store for gems or coins means going to
  // one end of this list, so a new cell must not push either group away from its end.
  for (EIAPPackType pack : {EIAPPackType::Gem_Pack_1, EIAPPackType::Gem_Pack_2, EIAPPackType::Gem_Pack_3,
                            EIAPPackType::Gem_Pack_4, EIAPPackType::Gem_Pack_5})
    IapCell(currencyList, pack, false);
  FreeCell(currencyList, EAdsRewardPlacement::FreeGem, "ui/icon_gem");
  FreeCell(currencyList, EAdsRewardPlacement::FreeCoin, "ui/icon_coin");
  for (EShopCoin coin : {EShopCoin::ShopCoin1, EShopCoin::ShopCoin2, EShopCoin::ShopCoin3}) CoinCell(currencyList, coin);
  p->currencyPanel = Ref<GameObject>(currency);
  // Only this tab's ScrollRect is kept, since it is the one the popup has to move to an end.
  p->currencyScrollRect = Ref<ScrollRect>(currencyScroll);

  ScrollRect* offerScroll = nullptr;
  auto [offer, offerList] = tabPanel("OfferPanel", &offerScroll);
  // The promoted packs are listed first and in the same order as their regular counterparts below.
  // Both cells of a pair are always built; which one is seen is left to ShopIAPItem.
  for (EIAPPackType pack : {EIAPPackType::Booster_Pack_1_1, EIAPPackType::Booster_Pack_2_1,
                            EIAPPackType::Booster_Pack_3_1, EIAPPackType::Booster_Pack_4_1})
    IapCell(offerList, pack, true);
  for (EIAPPackType pack : {EIAPPackType::Booster_Pack_1, EIAPPackType::Booster_Pack_2, EIAPPackType::Booster_Pack_3,
                            EIAPPackType::Booster_Pack_4})
    IapCell(offerList, pack, false);
  FreeCell(offerList, EAdsRewardPlacement::FreeSpin, "home/icon_lucky_wheel");
  p->offerPanel = Ref<GameObject>(offer);
  offer->SetActive(false);

  ScrollRect* boosterScroll = nullptr;
  auto [boosterPanel, boosterList] = tabPanel("BoosterPanel", &boosterScroll);
  // Three boosters with the ids 0 and 1 make six cells, grouped by booster.
  for (EBooster booster : {EBooster::FastCooking, EBooster::ChillCustomer, EBooster::ExtraTips})
    for (int id = 0; id < 2; ++id) BoosterCell(boosterList, booster, id);
  p->boosterPanel = Ref<GameObject>(boosterPanel);
  boosterPanel->SetActive(false);
  return p->gameObject();
}

// The description is passed to the popup as a reference because the resource in question is known
// only when Show is called. The title and the button's caption are fixed keys.
GameObject* BuildPromoteResource(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupPromoteResource>(IPopupPromoteResource::kTemplateName, parent, "txt_not_enough_title",
                                            {860, 700}, &panel);
  p->txtDesc = Ref<Text>(Plain("TxtDesc", panel, {0, 40}, {740, 260}, 42));
  Ref<PopupPromoteResource> self(p);
  Common(KeyButton("BtnShop", panel, {0, -230}, {420, 130}, "ui/button_green", "txt_go_store", 50))
      ->button->onClick.AddListener([self] {
        if (self) self->OnClickShop();
      });
  return p->gameObject();
}

}  // namespace

// Only stores the builder functions under their names; nothing is built here. Rows use their plain
// names, the same constants that BuildShop puts into itemPrefab, while popups go through
// UIManager::TemplatePath. A new popup registered without that path would not be found under the
// name UIManager forms.
void ShopTemplates::Register(engine::Runtime& rt) {
  rt.RegisterTemplate(kIngredientRow, BuildIngredientRow);
  rt.RegisterTemplate(kUpgradeRow, BuildUpgradeRow);
  rt.RegisterTemplate(kDecorationRow, BuildDecorationRow);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupShop::kTemplateName), BuildShop);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupDecorPreview::kTemplateName), BuildPreview);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupShopIap::kTemplateName), BuildStore);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupPromoteResource::kTemplateName), BuildPromoteResource);
}
