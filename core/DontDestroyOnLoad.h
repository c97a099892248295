#pragma once
// Keeps its object alive across scene loads.
#include "engine/Object.h"

class DontDestroyOnLoad : public engine::Component {
 protected:
  void Awake() override { engine::KeepAlive(gameObject()); }
};

// A debugging aid: logs "<object name> OnEnable" / "<object name> OnDisable".
class DisableDebuger : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
