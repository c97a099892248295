/*
 * Builds the kitchen's user interface in code: four popup templates and the HUD. Small helpers
 * make anchored boxes, images, labels and buttons, and the popup and HUD builders assemble those
 * into object trees and store references to the parts in the component that drives them. The popup
 * builders are handed to the runtime under template paths, while the HUD is built directly on a
 * canvas and also gives the scene its two table buttons. Click handlers hold checked references,
 * so a tap after the target is gone does nothing.
 */
#include "gameplay/GameplayTemplates.h"

#include <string>

#include "core/ui/ToggleButton.h"
#include "core/ui/UIManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/speech/PopupBoxChat.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

const Color kBrown = Color::FromHex("#4A2C1A");
const Color kWhite = Color::FromHex("#FFFFFF");

// Both anchors are set to the same point, so size is the real size and pos is the offset of the
// pivot from that point. With anchor and pivot {0, 1}, a pos of {30, -40} means 30 in from the
// left edge and 40 down from the top.
RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                    Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* go = engine::ui::CreateUiObject(name, parent);
  RectTransform* rt = RectTransform::Of(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Anchors at opposite corners with a zero size delta make the child exactly as large as its parent
// and keep it so when the parent is resized.
RectTransform* Stretched(const std::string& name, GameObject* parent) {
  GameObject* go = engine::ui::CreateUiObject(name, parent);
  RectTransform* rt = RectTransform::Of(go);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

engine::ui::Image* Img(RectTransform* rt, const std::string& sprite, Color color = kWhite) {
  auto* img = rt->gameObject()->AddComponent<engine::ui::Image>();
  img->SetSprite(sprite);
  img->SetColor(color);
  return img;
}

// The label is placed from the parent's centre. Its raycast target is off so that a caption
// doesn't take the taps meant for the button beneath it.
engine::ui::Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
                        Color color = kBrown, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  RectTransform* rt = Rect(name, parent, pos, size);
  auto* t = rt->gameObject()->AddComponent<engine::ui::Text>();
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetRaycastTarget(false);
  return t;
}

// Returns the button without a click listener; the caller adds one or hands the button on. An
// empty caption creates no Text child, which leaves room for an icon or a label the caller must
// keep a reference to.
engine::ui::Button* Btn(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                        const std::string& sprite, const std::string& caption, float fontSize = 44) {
  RectTransform* rt = Rect(name, parent, pos, size);
  Img(rt, sprite);
  auto* b = rt->gameObject()->AddComponent<engine::ui::Button>();
  if (!caption.empty()) {
    engine::ui::Text* t = Label("Text", rt->gameObject(), {0, 4}, size, fontSize, kWhite);
    t->SetText(caption);
  }
  return b;
}

// A popup root over the whole safe area with a dimmed back and a panel.
template <typename T>
T* PopupRoot(const std::string& name, GameObject* parent, GameObject** panelOut, const std::string& title,
             Vector2 panelSize = {860, 900}) {
  GameObject* root = engine::ui::CreateUiObject(name, parent);
  RectTransform* rrt = RectTransform::Of(root);
  rrt->SetAnchors({0, 0}, {1, 1});
  rrt->SetSizeDelta({0, 0});
  T* popup = root->AddComponent<T>();
  Img(Stretched("Dim", root), "", Color{0.16f, 0.1f, 0.06f, 0.55f});
  RectTransform* panel = Rect("Panel", root, {0, 0}, panelSize);
  auto* img = Img(panel, "ui/panel");
  // Slicing keeps the 40-unit border undistorted while the middle stretches, so one sprite serves
  // panels of different heights.
  img->SetType(engine::ui::Image::Type::Sliced);
  img->SetSliceBorder(40);
  Label("Title", panel->gameObject(), {0, panelSize.y / 2 - 90}, {panelSize.x - 80, 100}, 64)->SetText(title);
  // Positions follow the panel size. On an 820 by 700 panel the button is centred at {360, 300}
  // and, being 110 wide, reaches 5 units past the panel's top and right edges.
  engine::ui::Button* close =
      Btn("BtnClose", panel->gameObject(), {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, {110, 110}, "hud/button_round", "X", 52);
  // Btn makes its captions white and returns just the button, so the text has to be looked up to
  // recolour it.
  if (auto* t = close->gameObject()->GetComponentInChildren<engine::ui::Text>()) t->SetColor(kBrown);
  // No listener is added here: the popup gets the button through this field and has to react to it
  // itself.
  popup->buttonClose = engine::Ref<engine::ui::Button>(close);
  popup->allowBackKey = true;
  *panelOut = panel->gameObject();
  return popup;
}

// Built without PopupRoot, so it has no dimmed back, title or close button. The bubble is itself a
// button, and a tap on it goes to OnClickBoxChat.
GameObject* BuildBoxChat(GameObject* parent) {
  GameObject* root = engine::ui::CreateUiObject(Quelt::PopupBoxChat::kTemplateName, parent);
  RectTransform* rrt = RectTransform::Of(root);
  rrt->SetAnchors({0, 0}, {1, 1});
  rrt->SetSizeDelta({0, 0});
  auto* box = root->AddComponent<Quelt::PopupBoxChat>();
  box->activeOnNormalTimeScale = true;
  RectTransform* bubble = Rect("BoxChat", root, {120, 470}, {700, 360});
  box->imgBoxChat = engine::Ref<engine::ui::Image>(Img(bubble, "speech/bubble"));
  engine::ui::Button* tap = bubble->gameObject()->AddComponent<engine::ui::Button>();
  engine::Ref<Quelt::PopupBoxChat> self(box);
  tap->onClick.AddListener([self] {
    if (self) self->OnClickBoxChat();
  });
  // The text covers y from -25 to 145 in the bubble and the buttons below cover -122 to -38, so a
  // taller text box would soon run into them.
  engine::ui::Text* text = Label("TxtChat", bubble->gameObject(), {0, 60}, {620, 170}, 40, kBrown,
                                 engine::TextAlign::MiddleCenter);
  text->SetRichText(true);
  box->txtChat = engine::Ref<engine::ui::Text>(text);
  // Passes Btn an empty caption and adds the label itself, because PizzaButton needs a reference
  // to the text in txts. The caption stays unset here and the button starts hidden, so whoever
  // shows it must fill it in first.
  auto makeButton = [&](const std::string& name, Vector2 pos, const std::string& sprite, auto onClick) {
    engine::ui::Button* b = Btn(name, bubble->gameObject(), pos, {220, 84}, sprite, "", 38);
    auto* pb = b->gameObject()->AddComponent<Quelt::PizzaButton>();
    pb->btnBase = engine::Ref<engine::ui::Button>(b);
    engine::ui::Text* caption = Label("Text", b->gameObject(), {0, 4}, {210, 80}, 38, kWhite);
    pb->txts.push_back(engine::Ref<engine::ui::Text>(caption));
    // Captures by value, since the listener outlives this builder and its locals.
    b->onClick.AddListener([self, onClick] {
      if (self) onClick(*self);
    });
    b->gameObject()->SetActive(false);
    return pb;
  };
  // Next and Accept share the same position and size, so showing both at once would put one on top
  // of the other.
  box->btnNext = engine::Ref<Quelt::PizzaButton>(
      makeButton("BtnNext", {170, -80}, "ui/button_blue", [](Quelt::PopupBoxChat& p) { p.OnClickNext(); }));
  box->btnAccept = engine::Ref<Quelt::PizzaButton>(
      makeButton("BtnAccept", {170, -80}, "ui/button_green", [](Quelt::PopupBoxChat& p) { p.OnClickAccept(); }));
  return root;
}

GameObject* BuildPauseGame(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupRoot<PopupPauseGame>(PopupPauseGame::kTemplateName, parent, &panel, "Paused", {820, 700});
  engine::Ref<PopupPauseGame> self(p);
  Btn("BtnResume", panel, {0, 40}, {460, 140}, "ui/button_green", "Resume", 52)->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  Btn("BtnHome", panel, {0, -150}, {460, 140}, "ui/button_blue", "Home", 52)->onClick.AddListener([self] {
    if (self) self->OnClickHome();
  });
  return p->gameObject();
}

GameObject* BuildSetting(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupRoot<PopupSetting>(PopupSetting::kTemplateName, parent, &panel, "Settings", {820, 900});
  engine::Ref<PopupSetting> self(p);
  float y = 200;
  // Rows start at y 200 and step down by 130, giving 200, 70 and -60. A fourth row would land at
  // -190 and overlap the Language button at -260.
  for (auto [setting, caption] : {std::pair{EGameSetting::Music, "Music"}, std::pair{EGameSetting::Sound, "Sound"},
                                  std::pair{EGameSetting::Vibration, "Vibration"}}) {
    Label(std::string(caption), panel, {-130, y}, {360, 100}, 48, kBrown, engine::TextAlign::MiddleLeft)
        ->SetText(caption);
    engine::ui::Button* b = Btn(std::string("Toggle") + caption, panel, {200, y}, {200, 100}, "ui/button_green", "");
    auto* toggle = b->gameObject()->AddComponent<ButtonToggleSetting>();
    toggle->gameSetting = setting;
    toggle->button = engine::Ref<engine::ui::Button>(b);
    // bgBtn refers to the 76-unit icon inside the button, not to the button's own green face.
    toggle->bgBtn = engine::Ref<engine::ui::Image>(Img(Rect("Icon", b->gameObject(), {0, 4}, {76, 76}), ""));
    y -= 130;
  }
  Btn("BtnLanguage", panel, {0, -260}, {460, 140}, "ui/button_blue", "Language", 52)->onClick.AddListener([self] {
    if (self) self->OnClickLanguage();
  });
  return p->gameObject();
}

GameObject* BuildEndGame(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupRoot<PopupEndgame>(PopupEndgame::kTemplateName, parent, &panel, "Well done!", {820, 800});
  engine::Ref<PopupEndgame> self(p);
  p->txtShow = engine::Ref<engine::ui::Text>(Label("TxtShow", panel, {0, 120}, {700, 120}, 44));
  // An empty container for the popup to fill. It spans y from -60 to 60, directly under the text,
  // which starts at 60, and above Play, whose top is at -80.
  p->itemParent = engine::Ref<GameObject>(Rect("Items", panel, {0, 0}, {700, 120})->gameObject());
  engine::ui::Button* play = Btn("BtnPlay", panel, {0, -150}, {460, 140}, "ui/button_green", "Play", 52);
  play->onClick.AddListener([self] {
    if (self) self->OnClickPlay();
  });
  p->btnPlay = engine::Ref<engine::ui::Button>(play);
  Btn("BtnHome", panel, {0, -310}, {460, 120}, "ui/button_blue", "Home", 48)->onClick.AddListener([self] {
    if (self) self->OnClickHome();
  });
  return p->gameObject();
}

// A pill with an icon and an amount.
GameObject* ResourcePill(const std::string& name, GameObject* parent, Vector2 pos, const std::string& icon,
                         const std::string& amount) {
  // Anchored and pivoted at the top left, so pos places the pill's own corner. Just the pill's
  // object is returned, so code that updates the number has to reach the Amount child through it.
  RectTransform* pill = Rect(name, parent, pos, {300, 92}, {0, 1}, {0, 1});
  Img(pill, "hud/pill");
  Img(Rect("Icon", pill->gameObject(), {-112, 2}, {96, 96}), icon);
  Label("Amount", pill->gameObject(), {30, 2}, {200, 80}, 46)->SetText(amount);
  return pill->gameObject();
}

}  // namespace

// Gives callers outside this unit access to the settings builder, which is local to the unnamed
// namespace.
GameObject* BuildPopupSetting(GameObject* parent) { return BuildSetting(parent); }

// Passes the builder functions without calling them, so no popup is created at this point.
// Registration has to come before a popup is requested by its path, and path and root object take
// their name from the same kTemplateName.
void RegisterGameplayTemplates(engine::Runtime& rt) {
  rt.RegisterTemplate(UIManager::TemplatePath(Quelt::PopupBoxChat::kTemplateName), BuildBoxChat);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupPauseGame::kTemplateName), BuildPauseGame);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupSetting::kTemplateName), BuildSetting);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupEndgame::kTemplateName), BuildEndGame);
}

// Builds the HUD under canvasRoot and returns its component. The scene may be null, in which case
// the table buttons are left out.
UiGameplay* BuildGameplayHud(GameObject* canvasRoot, Quelt::CookingScene* scene) {
  GameObject* root = Stretched("UI Gameplay", canvasRoot)->gameObject();
  auto* hud = root->AddComponent<UiGameplay>();
  hud->canvasGroup = engine::Ref<engine::ui::CanvasGroup>(root->AddComponent<engine::ui::CanvasGroup>());
  engine::Ref<UiGameplay> self(hud);

  hud->coinBar = engine::Ref<GameObject>(ResourcePill("CoinBar", root, {30, -40}, "hud/coin", "0"));
  hud->fameBar = engine::Ref<GameObject>(ResourcePill("FameBar", root, {350, -40}, "hud/fame", "0"));
  engine::ui::Button* setting = Btn("BtnSetting", root, {0, 0}, {120, 120}, "hud/button_round", "");
  // Btn anchors to the centre, so the button is moved to the top right corner afterwards; the
  // position is set again because it is now measured from that corner.
  RectTransform* srt = RectTransform::Of(setting->gameObject());
  srt->SetAnchors({1, 1}, {1, 1});
  srt->SetPivot({1, 1});
  srt->SetAnchoredPosition({-30, -28});
  Img(Rect("Gear", setting->gameObject(), {0, 0}, {84, 84}), "hud/gear");
  setting->onClick.AddListener([self] {
    if (self) self->OnClickSetting();
  });

  // The patience bar, shown while the kitchen is in front.
  RectTransform* patience = Rect("EmojiBar", root, {0, -190}, {560, 70}, {0.5f, 1}, {0.5f, 1});
  Img(Rect("Bg", patience->gameObject(), {30, 0}, {480, 56}), "hud/bar_bg");
  // Same box as the background, so a full bar covers it exactly. The Filled type lets the bar
  // shorten horizontally by a fill amount without squashing the sprite.
  auto* fill = Img(Rect("Fill", patience->gameObject(), {30, 0}, {480, 56}), "hud/bar_fill_green");
  fill->SetType(engine::ui::Image::Type::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  Img(Rect("Emoji", patience->gameObject(), {-250, 0}, {90, 90}), "emoji/happy");
  hud->emojiBar = engine::Ref<GameObject>(patience->gameObject());

  // The day's progress bar, shown at the counter.
  RectTransform* day = Rect("TimeBar", root, {0, -160}, {620, 70}, {0.5f, 1}, {0.5f, 1});
  // This bar spans 160 to 230 below the top edge and the patience bar 190 to 260, so they overlap
  // and must not be shown together.
  Img(Rect("Bg", day->gameObject(), {0, 0}, {600, 52}), "hud/bar_bg");
  auto* dayFill = Img(Rect("Fill", day->gameObject(), {0, 0}, {600, 52}), "hud/bar_fill_yellow");
  dayFill->SetType(engine::ui::Image::Type::Filled);
  dayFill->SetFillMethod(engine::FillMethod::Horizontal);
  Label("Label", day->gameObject(), {0, 2}, {600, 52}, 34, kWhite)->SetText("Day 1");
  hud->timeBar = engine::Ref<HudTimeBar>(day->gameObject()->AddComponent<HudTimeBar>());

  // The bottom zone: order preview and developer buttons.
  // Above the banner strip (150 high) at the foot of the screen.
  RectTransform* bottom = Rect("BottomZone", root, {0, 180}, {1000, 200}, {0.5f, 0}, {0.5f, 0});
  // The zone covers 180 to 380 above the foot of the screen, 30 clear of the banner strip.
  hud->bottomZone = engine::Ref<RectTransform>(bottom);
  engine::ui::Button* preview = Btn("BtnPreview", bottom->gameObject(), {380, 0}, {170, 170}, "hud/button_round", "");
  Img(Rect("Icon", preview->gameObject(), {0, 0}, {110, 110}), "hud/receipt");
  preview->onClick.AddListener([self] {
    if (self) self->OnClickPreview();
  });
  hud->btnPreview = engine::Ref<engine::ui::Button>(preview);
  engine::ui::Button* hack = Btn("BtnHack", bottom->gameObject(), {-380, 0}, {220, 100}, "ui/button_grey", "DEV", 40);
  hud->btnHack = engine::Ref<engine::ui::Button>(hack);
  // Hidden from the start and without a listener here; the HUD holds the reference needed to show
  // it.
  hack->gameObject()->SetActive(false);
  RectTransform* block = Rect("BottomZoneBlock", root, {0, 0}, {1080, 430}, {0.5f, 0}, {0.5f, 0});
  // Alpha 0 makes the sheet invisible. It reaches from the foot up to 430, beyond the zone's top
  // at 380, so once active it lies over all the zone's buttons. Unlike Label, Img doesn't turn the
  // raycast target off.
  Img(block, "", Color{1, 1, 1, 0});
  block->gameObject()->SetActive(false);
  hud->bottomZoneBlock = engine::Ref<GameObject>(block->gameObject());

  // Previous and next table.
  if (scene) {
    engine::Ref<Quelt::CookingScene> sceneRef(scene);
    // x is measured from the screen side chosen by anchorX: 100 from the left or -100 from the
    // right, which leaves 25 units beside a 150-wide button. The next flag decides both the
    // arrow's side and the call made on a tap.
    auto tableButton = [&](const std::string& name, float x, float anchorX, const std::string& arrow, bool next) {
      RectTransform* rt = Rect(name, root, {x, -120}, {150, 150}, {anchorX, 0.5f}, {0.5f, 0.5f});
      Img(rt, "hud/button_round");
      auto* b = rt->gameObject()->AddComponent<engine::ui::Button>();
      auto* ssb = rt->gameObject()->AddComponent<SceneSelectButton>();
      ssb->icon = engine::Ref<engine::ui::Image>(Img(Rect("Icon", rt->gameObject(), {0, 8}, {90, 90}), ""));
      Img(Rect("Arrow", rt->gameObject(), {next ? 56.0f : -56.0f, -44}, {56, 56}), arrow);
      RectTransform* dot = Rect("Noti", rt->gameObject(), {52, 52}, {40, 40});
      Img(dot, "hud/noti");
      ssb->notiObj = engine::Ref<GameObject>(dot->gameObject());
      b->onClick.AddListener([sceneRef, next] {
        if (!sceneRef) return;
        if (next)
          sceneRef->NextTable();
        else
          sceneRef->PreviousTable();
      });
      // Starts hidden; the scene gets the references below and can show a button when there is a
      // table to go to.
      rt->gameObject()->SetActive(false);
      return ssb;
    };
    // The buttons are children of the HUD root but are referenced from the scene, so they go away
    // with the HUD and not with the scene.
    scene->previousSelectedButton = engine::Ref<SceneSelectButton>(tableButton("BtnPrevTable", 100, 0, "hud/arrow_left", false));
    scene->nextSelectedButton = engine::Ref<SceneSelectButton>(tableButton("BtnNextTable", -100, 1, "hud/arrow_right", true));
  }
  return hud;
}
