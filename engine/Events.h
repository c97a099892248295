#pragma once
// The named-event bus. Handlers of one name run synchronously inside Emit, in
// the order they subscribed, with optional data. A handler added during an
// emit first runs at the next emit; a handler removed during an emit does not
// run after its removal.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SpareLists.h"

namespace engine {

using EventData = std::any;
using EventHandler = std::function<void(const EventData&)>;

class EventBus {
 public:
  using Id = long long;
  Id Subscribe(const std::string& name, EventHandler handler);
  // A handler that ignores the data.
  Id Subscribe(const std::string& name, std::function<void()> handler);
  void Unsubscribe(const std::string& name, Id id);
  void Unsubscribe(Id id);
  void Emit(std::string_view name, const EventData& data = {});
  size_t HandlerCount(const std::string& name) const;
  void Clear();

 private:
  struct Entry {
    Id id;
    std::shared_ptr<EventHandler> fn;
    std::shared_ptr<bool> alive;
  };
  std::map<std::string, std::vector<Entry>, std::less<>> handlers_;
  SpareLists<Entry> spare_;  // emits' snapshots (emits nest)
  Id next_ = 1;
};

// Unsubscribes on destruction; movable. Components keep these as members so
// their listeners go when they do.
class EventSubscription {
 public:
  EventSubscription() = default;
  EventSubscription(std::string name, EventBus::Id id) : name_(std::move(name)), id_(id) {}
  EventSubscription(EventSubscription&& o) noexcept : name_(std::move(o.name_)), id_(o.id_) { o.id_ = 0; }
  EventSubscription& operator=(EventSubscription&& o) noexcept;
  ~EventSubscription() { Dispose(); }
  void Dispose();
  bool active() const { return id_ != 0; }

 private:
  std::string name_;
  EventBus::Id id_ = 0;
};

// Shorthands on the current runtime's bus.
namespace Events {
EventBus::Id Subscribe(const std::string& name, EventHandler handler);
EventBus::Id Subscribe(const std::string& name, std::function<void()> handler);
EventSubscription Listen(const std::string& name, EventHandler handler);
EventSubscription Listen(const std::string& name, std::function<void()> handler);
void Unsubscribe(const std::string& name, EventBus::Id id);
void Emit(std::string_view name, const EventData& data = {});
}  // namespace Events

// Reads event data of type T, or `fallback` when absent or of another type.
template <typename T>
T EventValue(const EventData& d, T fallback = T{}) {
  if (auto* p = std::any_cast<T>(&d)) return *p;
  return fallback;
}

}  // namespace engine
