/*
 * Lets the player paint an ingredient onto the pizza and changes its picture as it bakes. A touch
 * or a long enough drag reaches ApplyMask, which stamps the brush into the shown picture, reports
 * the ingredient if the stamp added enough and measures the cover. Two runtime pictures take
 * turns: one is on show while SwapToBaked fills the other with the baked colours and the same
 * painted alpha. InitFirstTime has to load the pictures before painting works; ResetVisual calls
 * it.
 */
#include "pizza/stations/Painting.h"

#include <algorithm>
#include <cmath>

#include "app/startup/DataSystem.h"
#include "core/sorting/SpriteFade.h"
#include "engine/SpritePixels.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "pizza/DataIngredient.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"
#include "pizza/stations/Toppings.h"

namespace Quelt::PizzaMode {

bool StampCounts(float change, float sum) {
  // The added cover must be more than 8% of what already lay under the brush: 5 added to 50 counts
  // (0.1), 4 added to 50 does not (0.08).
  if (sum > 0.0f) return change / sum > 0.08f;
  return change > 0.0f;  // nothing under the brush yet: any added cover counts; 0 / 0 does not
}

StampResult StampBrush(const engine::Texture2D& base, engine::Texture2D& painted, const engine::Texture2D& brush,
                       engine::Vector2Int offset) {
  StampResult r;
  const int w = std::min(base.width(), painted.width());
  const int h = std::min(base.height(), painted.height());
  const engine::Vector2Int baseCenter{base.width() / 2, base.height() / 2};
  const engine::Vector2Int maskCenter{brush.width() / 2, brush.height() / 2};
  struct Write {
    int x, y;
    engine::Color c;
  };
  std::vector<Write> writes;
  for (int i = 0; i < brush.width(); ++i) {
    for (int j = 0; j < brush.height(); ++j) {
      // Lines up the brush's middle with the picture's middle plus the offset. For a picture 200
      // wide, a brush 40 wide and an offset of 25, brush column 0 lands on 100 + 25 - 20 = 105.
      const int px = baseCenter.x + offset.x + i - maskCenter.x;
      const int py = baseCenter.y + offset.y + j - maskCenter.y;
      if (px < 0 || px >= w || py < 0 || py >= h) continue;
      const engine::Color B = base.GetPixel(px, py);
      const float c = painted.GetPixel(px, py).a;
      const float m = brush.GetPixel(i, j).a;
      // Cover moves toward the picture's own alpha by a share that grows with the brush and with
      // the cover already there. With B.a 1, c 0.25 and m 0.25 it becomes 0.25 + 0.75 * 0.5 =
      // 0.625. Since the share is at most 1, cover below B.a does not pass it, and transparent
      // parts of the picture stay unpainted.
      const float n = c + (B.a - c) * std::clamp(c + m, 0.0f, 1.0f);
      writes.push_back({px, py, {B.r, B.g, B.b, n}});
      // sum is the cover before this stamp, which is what StampCounts compares the change with.
      r.sum += c;
      r.change += n - c;
      ++r.touched;
    }
  }
  r.counted = StampCounts(r.change, r.sum);
  for (const Write& wr : writes) painted.SetPixel(wr.x, wr.y, wr.c);
  return r;
}

float MeasureCover(const engine::Texture2D& base, const engine::Texture2D& painted) {
  const int w = std::min(base.width(), painted.width());
  const int h = std::min(base.height(), painted.height());
  double total = 0;  // summed in double: a whole picture of small shares
  int count = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float b = base.GetPixel(x, y).a;
      // Pixels that are transparent in the picture can't be painted, so they are left out of the
      // average; this also avoids a division by zero.
      if (!(b > 0.0f)) continue;
      // Measured against the picture's own alpha: 0.25 painted where the picture has 0.5 is half
      // covered.
      total += painted.GetPixel(x, y).a / b;
      ++count;
    }
  return count > 0 ? static_cast<float>(total / count) : 0.0f;
}

// ---------------------------------------------------------------- PizzaLayer

bool PizzaLayer::InitFirstTime() {
  if (initialised_) return Ready();
  // Set before anything can fail, so a failed load is not tried again; later calls return Ready().
  initialised_ = true;
  if (SpriteFade* fade = spriteFade.Get()) visualBase = fade->mainRenderer;
  if (const IngredientVisualConfig* visual = DataSystem::Get<DataIngredient>().dicVisualConfigs.TryGet(ingredientType))
    bakeState = visual->onPizzaVisuals;
  if (bakeState.empty()) {
    engine::Log::Error("PizzaLayer " + gameObject()->name() + ": the ingredient has no pictures; it cannot be painted");
    return false;
  }
  baseTexture_ = engine::SpritePixels::Read(bakeState[0]);
  brush_ = engine::SpritePixels::Read(maskSprite);
  if (!baseTexture_ || !brush_) {
    engine::Log::Error("PizzaLayer " + gameObject()->name() + ": no pixels for its picture or brush; it cannot be painted");
    // Drops a picture that did load when the brush is missing, so no half-loaded pair is kept.
    baseTexture_ = nullptr;
    return false;
  }
  width = baseTexture_->width();
  height = baseTexture_->height();
  baseCenter = {width / 2, height / 2};
  maskCenter = {brush_->width() / 2, brush_->height() / 2};
  for (const std::string& key : bakeState) {
    auto pic = engine::SpritePixels::Read(key);
    if (pic && (pic->width() != width || pic->height() != height)) {
      engine::Log::Error("PizzaLayer: picture '" + key + "' is " + std::to_string(pic->width()) + "x" +
                         std::to_string(pic->height()) + ", not the " + std::to_string(width) + "x" +
                         std::to_string(height) + " of '" + bakeState[0] + "'; it is not used");
      // The alpha is copied pixel by pixel in SwapToBaked, which needs equal sizes. A null entry
      // is still added to the list so that indices match the bake count, and the base picture
      // stands in for it.
      pic = nullptr;
    }
    bakePictures_.push_back(pic);
  }
  // The instance id keeps the sprite keys of several layers apart; OnDestroy removes them again.
  const std::string prefix = "runtime/pizza_layer/" + std::to_string(InstanceId()) + "/";
  for (int k = 0; k < 2; ++k) {
    pictures_[k] = std::make_shared<engine::Texture2D>(width, height, false, engine::TextureFormat::RGBAFloat);
    keys_[k] = prefix + (k == 0 ? "a" : "b");
    engine::Sprites::RegisterRuntime(
        keys_[k], engine::Sprite::Create(pictures_[k], {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                         {0.5f, 0.5f}));
  }
  return true;
}

void PizzaLayer::OnDestroy() {
  for (auto& key : keys_)
    if (!key.empty()) engine::Sprites::RemoveRuntime(key);
}

void PizzaLayer::ResetVisual() {
  engine::Log::Info("Reset visual " + gameObject()->name());
  if (SpriteFade* fade = spriteFade.Get()) fade->ResetToStart();
  if (!InitFirstTime()) return;
  shown_ = 0;
  cover_ = 0;
  last_ = {};
  if (engine::SpriteRenderer* sr = visualBase.Get()) sr->SetSprite(keys_[0]);
  // Both pictures are cleared, since either may hold paint from the last pizza after a swap.
  for (auto& pic : pictures_) {
    pic->Fill(engine::Color::clear());
    pic->Apply();
  }
}

bool PizzaLayer::IsSelectingIngredient() const {
  GameplayPizza* kitchen = Kitchen();
  IngredientBox* box = kitchen ? kitchen->interactinIngredient.Get() : nullptr;
  return box && box->ingredientType == ingredientType;
}

void PizzaLayer::OnTouchDown(float x, float y) {
  lastPos = {x, y};
  ApplyMask(x, y);
}

void PizzaLayer::OnDrag(float x, float y) {
  const engine::Vector2 pos{x, y};
  // lastPos stays put on a short move, so slow dragging adds up. With a deltaDistance of 0.2,
  // moves of 0.15 and 0.15 in one direction stamp on the second.
  if ((pos - lastPos).Magnitude() < deltaDistance) return;
  lastPos = pos;
  ApplyMask(x, y);
}

void PizzaLayer::ApplyMask(float x, float y) {
  PizzaTutorialController* tutorial = Tutorial();
  const bool tutBaker = tutorial && tutorial->IsCompleteTutBaker();
  PizzaController* progress = Progress();
  const int price = DataSystem::Get<DataIngredient>().GetIngredientApplyPrice(ingredientType);
  // The coin check applies once the baker tutorial is complete; before that, painting goes on even
  // with too few coins.
  if (progress && progress->localCoin < price && tutBaker) return;
  if (!Ready()) return;
  const engine::Vector3 at = transform().position();
  // World units become pixels at 100 per unit, so a touch 0.25 right of the centre gives 25. The
  // cast cuts toward zero.
  const engine::Vector2Int offset{static_cast<int>((x - at.x) * 100.0f), static_cast<int>((y - at.y) * 100.0f)};
  engine::Texture2D& painted = *pictures_[shown_];
  last_ = StampBrush(*baseTexture_, painted, *brush_, offset);
  GameplayPizza* kitchen = Kitchen();
  PizzaBase* pizza = kitchen ? kitchen->pizzaBase.Get() : nullptr;
  // Stamps over parts that are nearly full change the picture but do not add the ingredient.
  if (last_.counted && pizza) pizza->CurrentStatus.AddIngredient(ingredientType);
  cover_ = MeasureCover(*baseTexture_, painted);
  painted.Apply();
  // During the tutorial, enough cover drops the ingredient and shows the hand that
  // PizzaBoard::StartDrag waits for.
  if (!tutBaker && cover_ > kCoverCue) {
    if (kitchen) kitchen->UnSelectIngredient();
    if (pizza) pizza->ShowTutHand(PizzaBase::TutHand::BakePizza, true);
  }
  StationSfx(ESfx::SoundDropLight);
}

void PizzaLayer::SwapToBaked(int bakeCount, float timeFade) {
  if (!Ready() || bakePictures_.empty()) return;
  // A bake count past the last picture keeps the last one: count 5 with 3 pictures gives index 2.
  // A negative count gives 0.
  const int k = std::min(bakeCount, static_cast<int>(bakePictures_.size()) - 1);
  const auto& source = bakePictures_[static_cast<size_t>(std::max(k, 0))];
  const int spare = 1 - shown_;
  engine::Texture2D& to = *pictures_[spare];
  const engine::Texture2D& from = *pictures_[shown_];
  std::vector<engine::Color> px = source ? source->GetPixels() : baseTexture_->GetPixels();
  std::span<const engine::Color> alpha = from.FloatPixels();
  // The baked colours take over the painted alpha, so the player's strokes keep their shape.
  for (size_t i = 0; i < px.size() && i < alpha.size(); ++i) px[i].a = alpha[i].a;
  to.SetPixels(px);
  to.Apply();
  engine::Ref<PizzaLayer> self(this);
  auto swap = [self, spare] {
    // Until this runs, shown_ still names the old picture. The index was captured beforehand, so
    // the callback sets the picture prepared here.
    if (PizzaLayer* me = self.Get()) me->shown_ = spare;
  };
  if (SpriteFade* fade = spriteFade.Get()) fade->FadeTo(keys_[spare], timeFade, swap);
  else swap();
}

}  // namespace Quelt::PizzaMode
