#pragma once
// One table page of a kitchen, shown or hidden by the kitchen scroller.
#include "core/sorting/SortingOrderController.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

class CookingTable : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<SortingOrderController> sortingOrderController;

  // Shows or hides the table's scene object.
  virtual void SetActive(bool active) { gameObject()->SetActive(active); }
};
