#pragma once
// The runtime's registry of services, keyed by type: the engine's own state
// (wall clock, screen, pointer input, UI metrics, audio output, HTTP client,
// localization, caches) and what the layers register for each other (the
// outside services, the upward interfaces a higher layer implements).
//
//   services.Set<I>(shared_ptr<I>)   registers (nullptr removes)
//   services.Find<I>()                the registered one, or null
//   services.Get<I, Default>()        the registered one, else a Default made
//                                     now and kept in the registry
//   services.Remove<I>()              forgets it
//
// Each engine::Runtime owns one, made and destroyed with it, so a fresh
// runtime is a fresh world. Services::Current() is the current runtime's
// registry; with no runtime (pure unit tests, a tool before its runtime) it
// is a detached registry that is emptied whenever a runtime is created or
// destroyed (and, in the test programs, before and after every test); see
// Runtime::AddSetup for what a test binary puts back in every run.
// Main thread only.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Services {
 public:
  Services() = default;
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The current runtime's registry, or the detached one.
  static Services& Current();
  static Services& Detached();

  template <typename I>
  void Set(std::shared_ptr<I> service) {
    if (!service) {
      Remove<I>();
      return;
    }
    Entry& e = Slot(Id<I>());
    std::shared_ptr<void> old = std::move(e.ptr);  // released after the new one is in place
    e.ptr = std::static_pointer_cast<void>(std::move(service));
    e.order = ++serial_;
  }

  template <typename I>
  I* Find() const {
    const size_t id = Id<I>();
    return id < entries_.size() ? static_cast<I*>(entries_[id].ptr.get()) : nullptr;
  }

  template <typename I>
  std::shared_ptr<I> FindShared() const {
    const size_t id = Id<I>();
    return id < entries_.size() ? std::static_pointer_cast<I>(entries_[id].ptr) : nullptr;
  }

  template <typename I, typename Default = I>
  I& Get() {
    if (I* found = Find<I>()) return *found;
    return *GetShared<I, Default>();
  }

  template <typename I, typename Default = I>
  std::shared_ptr<I> GetShared() {
    static_assert(std::is_base_of_v<I, Default> || std::is_same_v<I, Default>);
    if (auto found = FindShared<I>()) return found;
    std::shared_ptr<I> made;
    if constexpr (std::is_default_constructible_v<Default>) made = std::make_shared<Default>();
    else made = std::make_shared<Default>(typename Default::Options{});
    // Making the default may have registered one (a constructor that looks
    // itself up); the first one in stays.
    if (auto found = FindShared<I>()) return found;
    Set<I>(made);
    return made;
  }

  template <typename I>
  void Remove() {
    const size_t id = Id<I>();
    if (id >= entries_.size()) return;
    std::shared_ptr<void> old = std::move(entries_[id].ptr);
    entries_[id] = Entry{};
  }

  // Removes the service only if `service` is the one registered (an owner
  // that goes leaves a newer registration alone).
  template <typename I>
  void RemoveIf(const I* service) {
    if (service && Find<I>() == service) Remove<I>();
  }

  // Forgets every service, the last registered first.
  void Clear();
  bool Empty() const;

 private:
  struct Entry {
    std::shared_ptr<void> ptr;
    unsigned long long order = 0;
  };
  static size_t NextId();
  template <typename I>
  static size_t Id() {
    static const size_t id = NextId();
    return id;
  }
  Entry& Slot(size_t id) {
    if (id >= entries_.size()) entries_.resize(id + 1);
    return entries_[id];
  }

  std::vector<Entry> entries_;
  unsigned long long serial_ = 0;
};

}  // namespace engine
