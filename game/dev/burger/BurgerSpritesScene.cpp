/*
 * Lays out the burger ingredient art on tall pages, so missing keys and skins and wrong layer
 * heights show at a glance. The page scenes walk the ingredient enum in order, and BuildPage draws
 * one BuildRow for each ingredient on its page. BuildStacks is a separate scene that piles layers
 * up by their heights in the asset. Both place a camera with the page top at y 0 and work
 * downwards, so content has negative y. The small Add helpers create the objects, and the asset is
 * read only when a scene is built, not when it is registered.
 */
#include "game/dev/burger/BurgerSpritesScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/startup/ConfigAsset.h"
#include "burger/BurgerEnums.h"
#include "burger/DataBurgerIngredient.h"
#include "engine/Camera.h"
#include "engine/Enum.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"

using namespace engine;

namespace {

constexpr const char* kSkeleton = "burger/ingredient";  // the skins of every layer
// The first row is centred 2 units below the top and the rows are 2.05 apart, so the ninth is
// centred at 18.4 and its panel ends at 19.46. A 1080 by 1920 screen shows 21.33 units of height
// at kPageWidth; more rows or a wider pitch must still fit in that.
constexpr int kRowsPerPage = 9;
constexpr float kPageWidth = 12.0f;  // world units across the screen

const Color kInk = Color::FromHex("#4A2C1A");
const Color kSoftInk = Color::FromHex("#8A6A52");

// A line of text in the world with its own alignment.
class Label : public Renderer {
 public:
  std::string text;
  Color color = kInk;
  float fontSize = 2.2f;  // tenths of a world unit
  Vector2 size{4, 0.4f};
  TextAlign align = TextAlign::MiddleCenter;

  // BaseItem supplies the part shared with other renderers and the rest is filled in here.
  // Wrapping is off, so a long text stays on one line and size serves for alignment, not as a
  // limit. An empty text adds no item.
  void AppendDrawItems(DrawItemSink& out) const override {
    if (text.empty()) return;
    DrawItem item = BaseItem();
    item.kind = DrawKind::Text;
    item.text = text;
    item.color = color;
    item.fontSize = fontSize;
    item.size = size;
    item.align = align;
    item.richText = true;
    item.wrap = false;
    out.push_back(std::move(item));
  }
};

Label* AddLabel(const std::string& text, Vector2 pos, float fontSize, TextAlign align = TextAlign::MiddleCenter,
                Color color = kInk, float width = 4) {
  auto* go = GameObject::Create("Label");
  // the text box is centred on its object: a left-aligned label starts at pos
  const float shift = align == TextAlign::MiddleLeft ? width / 2 : 0;
  // The ingredient title asks for x -5.65 with width 8: the object goes to -1.65, so the left edge
  // of its box is back at -5.65. Other alignments stay centred on pos.
  go->transform().SetLocalPosition({pos.x + shift, pos.y, 0});
  auto* l = go->AddComponent<Label>();
  l->text = text;
  l->fontSize = fontSize;
  l->align = align;
  l->color = color;
  // The font size is in tenths of a unit, so 2.2 is 0.22 units, and the box is 1.6 times that,
  // 0.352 high.
  l->size = {width, fontSize / 10.0f * 1.6f};
  // Far above the orders used for art here, which run from -10 for panels to 7 for the top layer
  // of a stack, so labels stay readable.
  l->SetSortingOrder(100);
  return l;
}

SpriteRenderer* AddSprite(const std::string& key, Vector2 pos, int order = 0, float scale = 1) {
  auto* go = GameObject::Create(key);
  go->transform().SetLocalPosition({pos.x, pos.y, 0});
  go->transform().SetLocalScale({scale, scale, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(key);
  sr->SetSortingOrder(order);
  return sr;
}

// A piece drawn through the ingredient skeleton, as the kitchen draws layers.
SkeletonAnimation* AddSkin(const std::string& skin, Vector2 pos, int order = 0, float scale = 1) {
  auto* go = GameObject::Create(skin);
  go->transform().SetLocalPosition({pos.x, pos.y, 0});
  go->transform().SetLocalScale({scale, scale, 1});
  // Layers share one skeleton and differ only in the skin, so a piece is chosen by skin name and
  // not by a sprite key.
  auto* sa = go->AddComponent<SkeletonAnimation>(kSkeleton);
  sa->skeleton().SetSkin(skin);
  sa->SetSortingOrder(order);
  return sa;
}

void AddPanel(Vector2 centre, Vector2 size, Color color) {
  auto* sr = AddSprite("ui/panel", centre, -10);
  // In sliced mode the size is set directly and the corners keep their shape; scaling the object
  // would stretch them.
  sr->SetDrawMode(SpriteDrawMode::Sliced);
  sr->SetSize(size);
  sr->SetSliceBorder(30);
  sr->SetColor(color);
}

// A camera that shows kPageWidth world units across, the page's top at `top`.
void MakeCamera(float top) {
  // The height is held at 1 or more so that this never divides by zero.
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
  // The width is fixed and the height follows the screen: 1080 by 1920 has an aspect of 0.5625, so
  // half the height is 12 / 0.5625 / 2 = 10.67 units.
  const float halfHeight = kPageWidth / aspect / 2;
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  // Half a view below top, so the upper edge of the view lands exactly on top. The z of -10 keeps
  // the camera away from the objects, which lie at z 0.
  cam->transform().SetLocalPosition({0, top - halfHeight, -10});
  cam->AddComponent<Camera>()->SetOrthographicSize(halfHeight);
}

const DataBurgerIngredient& Data() { return ConfigAsset<DataBurgerIngredient>::Get(); }

std::vector<EBurgerIngredient> Ingredients() {
  std::vector<EBurgerIngredient> out;
  // The enum's order becomes the order of rows and pages. None is a marker without art, so it is
  // left out before the pages are counted.
  for (EBurgerIngredient e : EnumValues<EBurgerIngredient>())
    if (e != EBurgerIngredient::None) out.push_back(e);
  return out;
}

// Rounds up, so a part-filled last page counts: 20 ingredients give 28 / 9 = 3 pages, 18 give 26 /
// 9 = 2.
int PageCount() { return static_cast<int>((Ingredients().size() + kRowsPerPage - 1) / kRowsPerPage); }

std::string PageName(int page) {
  // Pages count from 0 in code and from 1 in names, and the first has no number: page 1 is
  // "burger-sprites-2".
  return page == 0 ? std::string("burger-sprites") : "burger-sprites-" + std::to_string(page + 1);
}

std::string KeyOf(const OrderedMap<EBurgerIngredient, std::string>& table, EBurgerIngredient e) {
  const std::string* key = table.TryGet(e);
  // An ingredient missing from the table gives an empty key, which BuildRow turns into a red "no
  // key" label.
  return key ? *key : std::string();
}

// Column centres of a page: on hand, tray, preview, finished, raw, cooked, burned.
constexpr float kColumns[] = {-4.95f, -3.3f, -1.85f, -0.7f, 0.95f, 2.85f, 4.75f};
// In step with kColumns: BuildPage walks both arrays with one index. BuildRow uses columns 0 to 3
// for pictures and 4 to 6 for skins, so a column added or moved must be changed in all three
// places.
constexpr const char* kColumnNames[] = {"on hand", "tray", "preview", "finished", "raw", "cooked", "burned"};

void BuildRow(EBurgerIngredient e, float y) {
  const DataBurgerIngredient& data = Data();
  const std::string name(EnumName(e));
  // The panel is 1.92 high and the rows are 2.05 apart, which leaves a gap of 0.13 between them.
  AddPanel({0, y - 0.1f}, {kPageWidth - 0.3f, 1.92f}, Color(1, 1, 1, 0.72f));
  std::string info = "<b>" + name + "</b>";
  // An ingredient without a config still gets its row, with a red note in the title, so the gap in
  // the asset is seen and not hidden. The pictures and skins below are looked up on their own.
  if (const BurgerIngredientConfig* c = data.GetConfig(e)) {
    info += "  <color=#8A6A52>" + std::string(EnumName(c->cookingType));
    if (const float* h = data.dicIngredientLayerOffset.TryGet(e)) {
      char buf[32];
      // snprintf cuts the text to the buffer, so an odd height in the asset cannot overrun it.
      std::snprintf(buf, sizeof buf, "  layer %.2f", *h);
      info += buf;
    }
    info += "</color>";
  } else {
    info += "  <color=#E04B3A>no row in the ingredient asset</color>";
  }
  AddLabel(info, {-kPageWidth / 2 + 0.35f, y + 0.66f}, 2.2f, TextAlign::MiddleLeft, kInk, 8);

  const float py = y - 0.22f;
  const std::string keys[] = {KeyOf(data.dicOnHandSprite, e), KeyOf(data.dicTraySprite, e),
                              KeyOf(data.dicPreviewIcon, e), KeyOf(data.dicFinishedIcon, e)};
  for (int i = 0; i < 4; ++i) {
    if (keys[i].empty()) {
      AddLabel("<color=#E04B3A>no key</color>", {kColumns[i], py}, 1.8f);
      continue;
    }
    // A sprite that is not found keeps scale 1, and its size is not used as a divisor. Otherwise
    // the tighter limit wins: 3 by 2 units gives 1.5 / 3 = 0.5 and 1.45 / 2 = 0.725, so 0.5. Small
    // art is never enlarged.
    const SpriteInfo& info = Sprites::Get(keys[i]);
    // big pictures are shown smaller so a row stays one row
    const float fit = info.found ? std::min(1.0f, std::min(1.5f / info.size().x, 1.45f / info.size().y)) : 1.0f;
    AddSprite(keys[i], {kColumns[i], py}, 0, fit);
  }
  // skins: one per state; a skin shared by every state shows once, as cooked
  const EBurgerIngredientState states[] = {EBurgerIngredientState::Raw, EBurgerIngredientState::Cooked,
                                           EBurgerIngredientState::Burned};
  std::string skins[3];
  for (int i = 0; i < 3; ++i) skins[i] = data.GetBurgerIngredientSkin(e, states[i], false);
  // Also true when all three are empty; the loop then skips them by its first test, and the "no
  // skin" label below takes over.
  const bool single = skins[0] == skins[1] && skins[1] == skins[2];
  for (int i = 0; i < 3; ++i) {
    if (skins[i].empty() || (single && i != 1)) continue;
    AddSkin(skins[i], {kColumns[4 + i], py});
  }
  // Only a missing cooked skin is written out. A missing raw or burned one just leaves its cell
  // blank.
  if (skins[1].empty()) AddLabel("no skin", {kColumns[5], py}, 1.8f, TextAlign::MiddleCenter, kSoftInk);
}

void BuildPage(int page) {
  const std::vector<EBurgerIngredient> all = Ingredients();
  const float top = 0;
  MakeCamera(top);
  AddLabel("<b>Burger ingredients</b>  page " + std::to_string(page + 1) + " of " + std::to_string(PageCount()),
           {0, top - 0.35f}, 2.8f, TextAlign::MiddleCenter, kInk, 10);
  for (int i = 0; i < 7; ++i) AddLabel(kColumnNames[i], {kColumns[i], top - 0.85f}, 2.0f, TextAlign::MiddleCenter, kSoftInk, 2);
  const size_t first = static_cast<size_t>(page) * kRowsPerPage;
  // The upper bound is cut to the list, so the last page may be short: with 20 ingredients the
  // third page shows items 18 and 19. The row position counts from the start of the page, not of
  // the list.
  for (size_t i = first; i < std::min(all.size(), first + kRowsPerPage); ++i)
    BuildRow(all[i], top - 2.0f - static_cast<float>(i - first) * 2.05f);
}

// A burger stacked as the kitchen stacks it: the first layer at the origin,
// each next one half its height above the previous top. Returns the top.
float Stack(const std::vector<std::pair<EBurgerIngredient, EBurgerIngredientState>>& layers, Vector2 at,
            float scale = 1, bool icons = false) {
  const DataBurgerIngredient& data = Data();
  float offset = 0;
  int order = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    const auto [e, state] = layers[i];
    const float* h = data.dicIngredientLayerOffset.TryGet(e);
    // A layer without a height in the asset counts as 0.2 high.
    const float half = (h ? *h : 0.2f) * 0.5f;
    // Half the height goes on before a layer is placed and half after, so offset ends at its top.
    // Heights 0.4, 0.2 and 0.1 place the layers at 0, 0.3 and 0.45, and the top is 0.5. The first
    // layer skips this step because its centre is the origin.
    if (i > 0) offset += half;
    const Vector2 p{at.x, at.y + offset * scale};
    if (icons)
      AddSprite(KeyOf(data.dicFinishedIcon, e), p, ++order);
    else
      AddSkin(data.GetBurgerIngredientSkin(e, state, false), p, ++order, scale);
    offset += half;
  }
  return at.y + offset * scale;
}

void BuildStacks() {
  using I = EBurgerIngredient;
  using S = EBurgerIngredientState;
  const S C = S::Cooked;
  MakeCamera(0);
  AddLabel("<b>Burgers stacked from the skins</b>", {0, -0.35f}, 2.8f, TextAlign::MiddleCenter, kInk, 10);
  // The positions in this list matter: entries 0 and 4, classic and premium, are drawn again
  // further down as stacks of icons.
  const std::vector<std::pair<std::string, std::vector<std::pair<I, S>>>> burgers = {
      {"classic", {{I::BurgerBunBottom, C}, {I::BeefPatty, C}, {I::Cheese, C}, {I::Lettuce, C}, {I::Tomato, C},
                   {I::BurgerBunTop, C}}},
      {"chicken", {{I::BurgerBunBottom, C}, {I::FriedChicken, C}, {I::Coleslaw, C}, {I::Mayonnaise, C},
                   {I::Jalapeno, C}, {I::Pickles, C}, {I::BurgerBunTop, C}}},
      {"fish", {{I::BurgerBunBottom, C}, {I::FishPatty, C}, {I::CheeseSauce, C}, {I::Lettuce, C}, {I::Cucumber, C},
                {I::Onion, C}, {I::BurgerBunTop, C}}},
      {"breakfast", {{I::BurgerBunBottom, C}, {I::BeefPatty, C}, {I::BaconStrip, C}, {I::FriedEgg, C},
                     {I::Ketchup, C}, {I::BurgerBunTop, C}}},
      {"premium", {{I::BlackBurgerBunBottom, C}, {I::GoldBeefPatty, C}, {I::MooseCheese, C}, {I::RoyalTomato, C},
                   {I::HornedCucumber, C}, {I::TruffleMayo, C}, {I::BlackBurgerBunTop, C}}},
      {"grill", {{I::BurgerBunBottom, C}, {I::PulledPork, C}, {I::Pineapple, C}, {I::Mushroom, C}, {I::BBQSauce, C},
                 {I::RedCabbage, C}, {I::BurgerBunTop, C}}},
      {"sea", {{I::BurgerBunBottom, C}, {I::Shrimp, C}, {I::Avocado, C}, {I::Olive, C}, {I::HotSauce, C},
               {I::BurgerBunTop, C}}},
      {"tower", {{I::BurgerBunBottom, C}, {I::PorkRibs, C}, {I::MiniSausage, C}, {I::EnokiBaconStrip, C},
                 {I::BlackPepperSauce, C}, {I::Mustard, C}, {I::BurgerBunTop, C}}},
      {"burned", {{I::BurgerBunBottom, S::Burned}, {I::BeefPatty, S::Burned}, {I::Cheese, C},
                  {I::BurgerBunTop, S::Burned}}},
      {"crimson", {{I::BlackBurgerBunBottom, C}, {I::CrimsonChicken, C}, {I::PopcornShrimps, C}, {I::Lettuce, C},
                   {I::BlackBurgerBunTop, C}}},
  };
  for (size_t i = 0; i < burgers.size(); ++i) {
    // Five to a row, 2.2 apart. The division by 5 below is done on whole numbers before the cast,
    // so burger 7 goes to column 2 of the second row: x 0, y -5.6.
    const float x = -4.4f + static_cast<float>(i % 5) * 2.2f;
    const float y = -2.6f - static_cast<float>(i / 5) * 3.0f;
    AddLabel(burgers[i].first, {x, y - 0.55f}, 2.0f, TextAlign::MiddleCenter, kSoftInk, 2);
    Stack(burgers[i].second, {x, y});
  }

  // cooking items on the grill, one state a row
  AddLabel("<b>On the grill and in the frier: raw, cooked, burned</b>", {0, -8.25f}, 2.4f, TextAlign::MiddleCenter, kInk, 10);
  const I grill[] = {I::BurgerBunBottom, I::BeefPatty, I::BaconStrip, I::FriedEgg, I::FrenchFries};
  const S states[] = {S::Raw, S::Cooked, S::Burned};
  for (int r = 0; r < 3; ++r) {
    // Order -5 keeps the grill behind the pieces, which have order 0. The scale set next replaces
    // the even one from AddSprite, stretching one grill under all five pieces.
    auto* g = AddSprite("kitchen/grill", {0, -9.55f - static_cast<float>(r) * 1.65f}, -5);
    g->transform().SetLocalScale({4.3f, 0.85f, 1});
    for (int k = 0; k < 5; ++k)
      AddSkin(Data().GetBurgerIngredientSkin(grill[k], states[r], false),
              {-4.3f + static_cast<float>(k) * 2.15f, -9.5f - static_cast<float>(r) * 1.65f});
  }

  // the finished icons stacked (the order preview's burger), the side dishes and the dish icons
  AddLabel("<b>Finished icons stacked, sides, dish icons</b>", {0, -14.3f}, 2.4f, TextAlign::MiddleCenter, kInk, 10);
  // Here the scale of 0.6 tightens the spacing only; the icons keep their own size.
  Stack(burgers[0].second, {-4.6f, -15.8f}, 0.6f, true);
  Stack(burgers[4].second, {-3.3f, -15.8f}, 0.6f, true);
  const I sides[] = {I::FrenchFries, I::OnionRings, I::MozzarellaSticks, I::HashBrown, I::CalamariRings,
                     I::ImperialFries, I::BurrataSticks};
  for (int k = 0; k < 7; ++k) {
    // Four to a row: side 5 lands in column 1 of the second row, at x 0.35 and y -16.55.
    AddSkin(Data().GetBurgerIngredientSkin(sides[k], S::Cooked, false), {-1.4f + static_cast<float>(k % 4) * 1.75f,
                                                                         -15.4f - static_cast<float>(k / 4) * 1.15f},
            0, 0.85f);
  }
  const EBurgerDish dishes[] = {EBurgerDish::MainDish, EBurgerDish::SideDish, EBurgerDish::Drink};
  for (int k = 0; k < 3; ++k) {
    const std::string* key = Data().dicDishIcon.TryGet(dishes[k]);
    // The place depends on k, so a dish without an icon leaves a gap and the others do not shift.
    if (key) AddSprite(*key, {-4.4f + static_cast<float>(k) * 1.3f, -17.9f});
  }
  const I drinks[] = {I::Coca, I::Soda, I::OrangeSoda};
  for (int k = 0; k < 3; ++k)
    AddSprite(KeyOf(Data().dicOnHandSprite, drinks[k]), {0.2f + static_cast<float>(k) * 1.3f, -18.0f}, 0, 0.85f);
}

}  // namespace

std::vector<std::string> BurgerSpritesPageNames() {
  std::vector<std::string> out;
  // Uses the same PageCount and PageName as the registration, so the names listed here are the
  // ones that exist as scenes.
  for (int p = 0; p < PageCount(); ++p) out.push_back(PageName(p));
  return out;
}

void RegisterBurgerSpritesScene(Runtime& runtime) {
  // The page number is captured by value because the scene is built later, when the loop variable
  // is gone.
  for (int p = 0; p < PageCount(); ++p) runtime.RegisterScene(PageName(p), [p](Scene&) { BuildPage(p); });
  runtime.RegisterScene("burger-stacks", [](Scene&) { BuildStacks(); });
}
