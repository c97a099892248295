#pragma once
// Static access to a data controller's one instance:
//   IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin)
// Every data controller T derives from IController<T>. The instance is made
// with T's parameterless constructor on first use and lives for the whole run
// (the current engine runtime; a new runtime is a new run with new instances).
// The load and clear routines are the controller's IEInit and IEClearData.
#include <memory>
#include <typeindex>

namespace data_detail {
// The current run's slot for one controller class.
std::shared_ptr<void>& ControllerSlot(std::type_index type);
}  // namespace data_detail

template <typename T>
class IController {
 public:
  static T& Instance() {
    std::shared_ptr<void>& slot = data_detail::ControllerSlot(typeid(T));
    if (!slot) {
      auto made = std::make_shared<T>();
      slot = made;
    }
    return *static_cast<T*>(slot.get());
  }

 protected:
  IController() = default;
  ~IController() = default;
};
