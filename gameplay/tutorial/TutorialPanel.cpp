/*
 * Cuts a lit window around one button and animates its size. SetFocus measures the button and
 * writes the window's centre and size into the material; the tweens then rewrite only the size,
 * and LateUpdate turns both values into the four shade rectangles. SetFocus, SetButton and SetText
 * can be called in any order, but none of them activates the game object that Hide switches off.
 */
#include "gameplay/tutorial/TutorialPanel.h"

#include <algorithm>

#include "engine/Screen.h"

void TutorialPanel::SetFocus(engine::ui::RectTransform* rect) {
  // The material is made once and kept, so later calls move the same window. A null target leaves
  // the window where it was.
  if (!mat) mat = std::make_shared<FocusMaterial>();
  if (!rect) return;
  auto c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const float width = engine::Vector3::Distance(c[0], c[3]);
  const float height = engine::Vector3::Distance(c[0], c[1]);
  const engine::Vector3 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
  if (btnFocus) {
    btnFocus->transform().SetLocalScale({width, height, 1});
    btnFocus->transform().SetPosition(centre);
  }
  std::shared_ptr<FocusMaterial> m = mat;
  m->SetVector(FocusMaterial::kFocusPosition, {centre.x, centre.y});
  m->SetVector(FocusMaterial::kFocusScale, {10.0f * width, 10.0f * height});
  tween.Kill();
  // The lambda owns a share of the material, so it can write without going through the panel. A
  // 200 by 100 button gets a window of 2000 by 1000, which shrinks to 300 by 150 and then swings
  // between that and 240 by 120.
  auto apply = [m, width, height](float s) { m->SetVector(FocusMaterial::kFocusScale, {s * width, s * height}); };
  engine::Ref<TutorialPanel> self(this);
  tween = engine::Tweens::Float(10.0f, 1.5f, 0.5f, apply).SetTarget(this).OnComplete([self, apply] {
    // The panel may be gone when the closing-in ends. The endless swing is stored in `tween`,
    // where Hide and the next SetFocus can kill it.
    if (!self) return;
    self->tween = engine::Tweens::Float(1.5f, 1.2f, 1.0f, apply).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(self.Get());
  });
  gameObject()->SetAsLastSibling();
}

void TutorialPanel::SetButton(engine::ui::Button* targetButton) {
  targerButton = engine::Ref<engine::ui::Button>(targetButton);
  if (tutHand && targetButton) tutHand->transform().SetPosition(targetButton->transform().position());
}

void TutorialPanel::SetText(const std::string& text, EBanerPosition position) {
  if (txtTut) txtTut->SetText(text);
  if (!txtBg) return;
  switch (position) {
    case EBanerPosition::Top: txtBg->SetAnchoredPosition({0, topY}); break;
    case EBanerPosition::Middle: txtBg->SetAnchoredPosition({0, midY}); break;
    case EBanerPosition::Bottom: txtBg->SetAnchoredPosition({0, bottomY}); break;
  }
}

void TutorialPanel::OnClick() {
  // Hiding comes first, so a button handler that shows the panel again is not undone afterwards.
  Hide();
  if (engine::ui::Button* b = targerButton.Get()) b->onClick.Invoke();
}

void TutorialPanel::Hide() {
  gameObject()->SetActive(false);
  tween.Kill();
  tween = {};
}

void TutorialPanel::LateUpdate() {
  if (!mat || !mat->HasVector(FocusMaterial::kFocusPosition)) return;
  // The window in screen pixels; the four shades cover the rest of the screen.
  engine::Vector2 c = mat->GetVector(FocusMaterial::kFocusPosition);
  engine::Vector2 s = mat->GetVector(FocusMaterial::kFocusScale);
  // Far enough past the screen's edges; the software renderer drops rectangles
  // whose pixel coordinates do not fit 16 bits.
  const float big = 2.0f * static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
  const float l = c.x - s.x / 2, r = c.x + s.x / 2, b = c.y - s.y / 2, t = c.y + s.y / 2;
  // The side shades run the full height and the other two fill only the gap between them, so none
  // overlap. Centre (500, 400) with size (200, 100) leaves x 400 to 600 and y 350 to 450 lit.
  const engine::Rect rects[4] = {{-big, -big, l + big, 2 * big},
                                 {r, -big, big, 2 * big},
                                 {l, -big, std::max(r - l, 0.0f), b + big},
                                 {l, t, std::max(r - l, 0.0f), big}};
  for (int i = 0; i < 4; ++i) {
    engine::ui::Image* img = shades[static_cast<size_t>(i)].Get();
    if (!img) continue;
    auto* rt = engine::ui::RectTransform::Of(img->gameObject());
    engine::ui::RectTransform* parent = rt->parentRectTransform();
    engine::Vector3 worldCentre{rects[i].center().x, rects[i].center().y, 0};
    engine::Vector3 p = parent ? parent->transform().InverseTransformPoint(worldCentre) : worldCentre;
    float scale = parent ? parent->transform().lossyScale().x : 1.0f;
    // The sizes below are divided by this scale to get the parent's local units, so zero must not
    // reach them.
    if (scale <= 0.0f) scale = 1.0f;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->transform().SetLocalPosition(p);
    rt->SyncFromTransform();
    rt->SetSizeDelta({rects[i].width / scale, rects[i].height / scale});
  }
}
