#pragma once
// A toggle: each click flips isOn (and tells onValueChanged); its graphic (the
// check mark) shows only while on. Toggles in a group switch each other off;
// a group that does not allow switching off keeps one on.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // Shown (alpha 1) while on, hidden (alpha 0) while off.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // Switches every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  // Keeps one toggle on when switching off is not allowed.
  void EnsureValidState();

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Live() const;
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
