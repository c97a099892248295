#pragma once
// A data controller whose record lives on the backend: the deferred save
// happens at the one-second tick instead of every frame.
#include "app/data/BaseDataController.h"

class BaseServerController : public BaseDataController {
 public:
  // OnFirstTick until it has run, then the deferred save.
  void OnTick() override;
  // Nothing: backend records are not written per frame.
  void OnUpdate() override;

  // How long (real seconds) the load waits for one answer of the backend
  // before it counts the request as failed (0 or less: the default). A
  // setting of the current runtime; tests shorten it.
  static float FetchTimeoutSeconds();
  static void SetFetchTimeoutSeconds(float seconds);
  static constexpr float kDefaultFetchTimeoutSeconds = 40.0f;
};
