#pragma once
// "Popup Show Reward": the reward popup of a received package. Its class
// comes with the meta game and implements IPopupShowReward.
class PackageResource;

class IPopupShowReward {
 public:
  static constexpr const char* kTemplateName = "Popup Show Reward";
  virtual ~IPopupShowReward() = default;
  virtual void Show(const PackageResource& resource) = 0;
};

namespace Popups {
void ShowPopupReward(const PackageResource& resource);
}  // namespace Popups
