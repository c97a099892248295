/*
 * Shows one message at a time in two stages: a routine waits out the stay, then hands over to a
 * tween that fades the canvas group and deactivates the object. With the default times the box is
 * gone about 3 seconds after the latest call.
 */
#include "core/ui/UiDialog.h"

#include "core/ui/UiStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void UiDialog::ShowDialog(const std::string& message) {
  // Both stages of the previous message must end first, or its leftover timer or fade would hide
  // the new text early.
  fade_.Kill();
  routine_.Stop();
  if (engine::ui::Text* t = txtDialog.Get()) t->SetText(message);
  gameObject()->SetActive(true);
  if (engine::ui::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(1.0f);
  // Under an inactive parent the box is only marked active and no stay is timed.
  if (gameObject()->activeInHierarchy()) routine_ = StartRoutine(IEShowDialog());
}

engine::Routine UiDialog::IEShowDialog() {
  co_await engine::WaitRealSeconds(timeStay);
  engine::ui::CanvasGroup* g = canvasGroup.Get();
  if (!g) {
    gameObject()->SetActive(false);
    co_return;
  }
  // The completion callback keeps a checked reference, since the object may be destroyed while the
  // tween runs.
  engine::Ref<engine::GameObject> self(gameObject());
  fade_ = engine::ui::UiTweens::Fade(*g, 0.0f, timeFade).SetUpdate(true).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) go->SetActive(false);
  });
}

// Hiding the box midway drops both stages; the alpha stays where it was until ShowDialog sets it
// back to 1.
void UiDialog::OnDisable() {
  StopAllRoutines();
  fade_.Kill();
}

UiDialog* UiDialog::Build(engine::GameObject* parent) {
  using namespace engine::ui;
  engine::GameObject* root = CreateUiObject("UiDialog", parent);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(UiStyle::kDialogSortingOrder);
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  auto* group = root->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);

  engine::GameObject* box = CreateUiObject("Box", root);
  RectTransform* boxRt = RectTransform::Of(box);
  boxRt->SetSizeDelta({860, 150});
  boxRt->SetAnchoredPosition({0, -200});
  auto* bg = box->AddComponent<Image>();
  bg->SetSprite(UiStyle::kPanelDark);
  bg->SetType(Image::Type::Sliced);
  bg->SetSliceBorder(40);
  bg->SetRaycastTarget(false);

  Text* label = UiStyle::MakeText("TxtDialog", box, {0, 0}, {800, 120}, 44, UiStyle::White());
  label->SetRaycastTarget(false);

  auto* dialog = root->AddComponent<UiDialog>();
  dialog->canvasGroup = engine::Ref<CanvasGroup>(group);
  dialog->txtDialog = engine::Ref<Text>(label);
  root->SetActive(false);
  return dialog;
}
