#pragma once
// A list threaded through its members: the owner keeps its first member, each
// member its links, so filing, leaving and walking allocate nothing. Members
// stay in the order they were appended. The first member's `prev` is the last
// one (appending costs the same at any length); the last one's `next` is null.
//
//   struct Task { ListLinks<Task, Owner> links; };   // in each member
//   struct Owner { Task* tasks = nullptr; };          // in the owner
//   using Tasks = ThreadedList<Task, Owner, &Task::links, &Owner::tasks>;
#include <cstddef>

namespace engine {

template <typename T, typename Owner>
struct ListLinks {
  Owner* owner = nullptr;  // the owner whose list this member is in, if any
  T* prev = nullptr;
  T* next = nullptr;
};

template <typename T, typename Owner, ListLinks<T, Owner> T::*Links, T* Owner::*Head>
struct ThreadedList {
  // Appends `node` (in no list) to the owner's list.
  static void Append(Owner& owner, T& node) {
    ListLinks<T, Owner>& l = node.*Links;
    T*& head = owner.*Head;
    l.owner = &owner;
    l.next = nullptr;
    if (!head) {
      head = &node;
      l.prev = &node;
    } else {
      l.prev = (head->*Links).prev;
      (l.prev->*Links).next = &node;
      (head->*Links).prev = &node;
    }
  }

  // Takes `node` out of the list it is in, if any.
  static void Remove(T& node) {
    ListLinks<T, Owner>& l = node.*Links;
    if (!l.owner) return;
    T*& head = l.owner->*Head;
    if (&node == head) {
      head = l.next;
      if (head) (head->*Links).prev = l.prev;
    } else {
      (l.prev->*Links).next = l.next;
      if (l.next) (l.next->*Links).prev = l.prev;
      else (head->*Links).prev = l.prev;
    }
    l = {};
  }

  // Empties the owner's list: each member is left in no list.
  static void Clear(Owner& owner) {
    for (T* t = owner.*Head; t;) {
      T* next = (t->*Links).next;
      t->*Links = {};
      t = next;
    }
    owner.*Head = nullptr;
  }

  static size_t Count(const Owner& owner) {
    size_t n = 0;
    for (const T* t = owner.*Head; t; t = (t->*Links).next) ++n;
    return n;
  }
};

}  // namespace engine
