/*
 * Keeps handlers in a map from event name to a list in subscription order, and calls them from
 * Emit. Each entry shares its function and its alive flag with the snapshots that running emits
 * hold, so Unsubscribe and Clear can change the map at once and still stop a handler that is
 * waiting in a snapshot. EventSubscription ties an id to an object's lifetime, and the functions
 * in Events forward to the current runtime's bus.
 */
#include "engine/Events.h"

#include "engine/Runtime.h"

namespace engine {

EventBus::Id EventBus::Subscribe(const std::string& name, EventHandler handler) {
  // Ids come from one counter for all names and start at 1, which leaves 0 free to mean "no
  // subscription".
  Id id = next_++;
  handlers_[name].push_back({id, std::make_shared<EventHandler>(std::move(handler)), std::make_shared<bool>(true)});
  return id;
}

EventBus::Id EventBus::Subscribe(const std::string& name, std::function<void()> handler) {
  return Subscribe(name, EventHandler([h = std::move(handler)](const EventData&) { h(); }));
}

void EventBus::Unsubscribe(const std::string& name, Id id) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return;
  auto& v = it->second;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i].id == id) {
      *v[i].alive = false;
      // The snapshot's copy of the entry keeps the function alive, so a handler may unsubscribe
      // itself while it runs.
      v.erase(v.begin() + static_cast<long>(i));
      return;
    }
  }
}

// Without the name this searches the lists one by one; ids are unique across names, so the first
// match ends the search.
void EventBus::Unsubscribe(Id id) {
  for (auto& [name, v] : handlers_)
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].id == id) {
        *v[i].alive = false;
        v.erase(v.begin() + static_cast<long>(i));
        return;
      }
}

void EventBus::Emit(std::string_view name, const EventData& data) {
  auto it = handlers_.find(name);
  // A name whose handlers were all removed keeps its empty list in the map.
  if (it == handlers_.end() || it->second.empty()) return;
  // Snapshot: later subscribers wait for the next emit; removed ones are skipped.
  std::vector<Entry> snapshot = spare_.Take();
  // From here on the loop uses only the copy, since a handler may add to, erase from or clear the
  // list that `it` points to.
  snapshot.assign(it->second.begin(), it->second.end());
  struct GiveBack {  // (also when a handler throws)
    SpareLists<Entry>& spare;
    std::vector<Entry>& list;
    ~GiveBack() { spare.Give(list); }
  } giveBack{spare_, snapshot};
  for (auto& e : snapshot)
    if (*e.alive) (*e.fn)(data);
}

size_t EventBus::HandlerCount(const std::string& name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? 0 : it->second.size();
}

void EventBus::Clear() {
  for (auto& [name, v] : handlers_)
    for (auto& e : v) *e.alive = false;
  handlers_.clear();
}

EventSubscription& EventSubscription::operator=(EventSubscription&& o) noexcept {
  if (this != &o) {
    // Ends the subscription held so far; otherwise its handler would stay on the bus with no
    // owner.
    Dispose();
    name_ = std::move(o.name_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void EventSubscription::Dispose() {
  // Makes a second call, or one on a moved-from object, do nothing.
  if (id_ == 0) return;
  // A subscription may be destroyed when there is no current runtime; then there is no bus to
  // tell.
  if (auto* rt = Runtime::CurrentOrNull()) rt->events().Unsubscribe(name_, id_);
  id_ = 0;
}

namespace Events {
EventBus::Id Subscribe(const std::string& name, EventHandler handler) {
  return Runtime::Current().events().Subscribe(name, std::move(handler));
}
EventBus::Id Subscribe(const std::string& name, std::function<void()> handler) {
  return Runtime::Current().events().Subscribe(name, std::move(handler));
}
EventSubscription Listen(const std::string& name, EventHandler handler) {
  return EventSubscription(name, Subscribe(name, std::move(handler)));
}
EventSubscription Listen(const std::string& name, std::function<void()> handler) {
  return EventSubscription(name, Subscribe(name, std::move(handler)));
}
void Unsubscribe(const std::string& name, EventBus::Id id) { Runtime::Current().events().Unsubscribe(name, id); }
void Emit(std::string_view name, const EventData& data) { Runtime::Current().events().Emit(name, data); }
}  // namespace Events

}  // namespace engine
