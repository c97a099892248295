#pragma once
// Painting sauce and cheese. A layer is a picture whose pixel alpha says how
// much of the ingredient lies there; its colours are copied from the
// ingredient's full picture (the base). Every stamp of the brush adds cover:
// with c the painted alpha, m the brush alpha and B the base pixel, the new
// alpha is c + (B.a - c) x clamp01(c + m). A stamp counts as one
// application while it adds more than 8 % of the alpha already under the
// brush (every stamp on bare dough counts, a saturated spot stops counting).
//
// Pictures are read at 100 pixels per world unit and the layer is neither
// scaled nor rotated; its position is the picture's centre.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/VectorInt.h"
#include "pizza/PizzaEnums.h"

class SpriteFade;

namespace Quelt::PizzaMode {

struct StampResult {
  float sum = 0;      // painted alpha under the brush before the stamp
  float change = 0;   // alpha the stamp added
  int touched = 0;    // pixels of the picture under the brush
  bool counted = false;
};

// Whether a stamp that changed `change` over `sum` counts: change / sum >
// 0.08; with nothing under the brush (sum 0) it counts when it added anything.
bool StampCounts(float change, float sum);

// One stamp of `brush` whose pixel (maskCenter) lies on `painted`'s pixel
// (baseCenter + offset). Pixels outside any of the three pictures are
// skipped; the new colours are written once every brush pixel is done.
StampResult StampBrush(const engine::Texture2D& base, engine::Texture2D& painted, const engine::Texture2D& brush,
                       engine::Vector2Int offset);

// Over every base pixel with alpha above 0, the mean of painted alpha / base
// alpha (0 when the base has no such pixel).
float MeasureCover(const engine::Texture2D& base, const engine::Texture2D& painted);

class PizzaLayer : public engine::Component {
 public:
  static constexpr float kCoverCue = 0.99f;

  EPizzaIngredient ingredientType = EPizzaIngredient::TomatoSauce;
  engine::Ref<SpriteFade> spriteFade;
  engine::Ref<engine::SpriteRenderer> visualBase;  // the fader's main renderer, set at the first reset
  std::string maskSprite;                          // the brush
  float deltaDistance = 0.2f;
  int width = 0;
  int height = 0;
  engine::Vector2 lastPos;
  engine::Vector2Int baseCenter;
  engine::Vector2Int maskCenter;
  std::vector<std::string> bakeState;  // the ingredient's pictures by oven passes

  // A stamp at a world point (the price gate first).
  void ApplyMask(float x, float y);
  void OnTouchDown(float x, float y);
  // A stamp once the finger has moved deltaDistance since the last one.
  void OnDrag(float x, float y);
  bool IsSelectingIngredient() const;
  // No sauce or cheese: both painted pictures cleared.
  void ResetVisual();
  // The painted shape in the colours of picture min(bakeCount, last).
  void SwapToBaked(int bakeCount, float timeFade);

  // The picture the player sees and the spare one (their runtime sprite keys).
  const std::string& ShownSpriteKey() const { return keys_[shown_]; }
  std::shared_ptr<engine::Texture2D> ShownPicture() const { return pictures_[shown_]; }
  float Cover() const { return cover_; }
  bool Ready() const { return baseTexture_ != nullptr && brush_ != nullptr; }
  const StampResult& LastStamp() const { return last_; }

 protected:
  void OnDestroy() override;

 private:
  bool InitFirstTime();

  std::shared_ptr<const engine::Texture2D> baseTexture_;
  std::shared_ptr<const engine::Texture2D> brush_;
  std::vector<std::shared_ptr<const engine::Texture2D>> bakePictures_;  // null where unusable
  std::shared_ptr<engine::Texture2D> pictures_[2];
  std::string keys_[2];
  int shown_ = 0;
  bool initialised_ = false;
  float cover_ = 0;
  StampResult last_;
};

}  // namespace Quelt::PizzaMode
