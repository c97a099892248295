#pragma once
// A list of listeners that a widget invokes (a button's click, a toggle's
// change). Listeners added or removed while it is invoked take effect at the
// next invoke; a removed one does not run after its removal.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;
  using Id = int;

  Id AddListener(Fn fn) {
    entries_.push_back({next_, std::make_shared<Entry>(Entry{std::move(fn), true})});
    return next_++;
  }
  void RemoveListener(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == id) {
        it->second->alive = false;
        entries_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.second->alive = false;
    entries_.clear();
  }
  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e.second->alive && e.second->fn) e.second->fn(args...);
  }
  size_t listenerCount() const { return entries_.size(); }

 private:
  struct Entry {
    Fn fn;
    bool alive;
  };
  std::vector<std::pair<Id, std::shared_ptr<Entry>>> entries_;
  Id next_ = 1;
};

}  // namespace engine::ui
