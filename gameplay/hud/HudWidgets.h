#pragma once
// The heads-up display's widgets as its root sees them; each kitchen's own
// widgets (the burger day bar and booster items) derive from these.
#include "engine/Object.h"

// The day's progress bar.
class HudTimeBar : public engine::Component {
 public:
  virtual void Show() { gameObject()->SetActive(true); }
  virtual void Hide() { gameObject()->SetActive(false); }
};

// The status item of one booster (the kitchen's booster number).
class BoosterStatusItem : public engine::Component {
 public:
  int boosterType = 0;
  virtual void Show() { gameObject()->SetActive(true); }
  virtual void Hide() { gameObject()->SetActive(false); }
};
