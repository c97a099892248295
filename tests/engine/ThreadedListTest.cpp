// The list threaded through its members keeps their order through removals
// at either end or in the middle, and leaves members unlinked when emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ThreadedList.h"

using namespace engine;

namespace {

struct ListOwner;
struct ListMember {
  char name = '?';
  ListLinks<ListMember, ListOwner> links;
};
struct ListOwner {
  ListMember* first = nullptr;
};
using ListMembers = ThreadedList<ListMember, ListOwner, &ListMember::links, &ListOwner::first>;

std::string ListMemberNames(const ListOwner& o) {
  std::string s;
  for (const ListMember* m = o.first; m; m = m->links.next) s += m->name;
  return s;
}

TEST(EngineThreadedList, KeepsOrderThroughRemovalsAndAppends) {
  struct Case {
    std::string remove;  // members taken out, in turn
    std::string left;
  };
  const std::vector<Case> cases = {
      {"a", "bcd"}, {"d", "abc"}, {"b", "acd"}, {"ad", "bc"}, {"abcd", ""}, {"", "abcd"},
  };
  for (const Case& c : cases) {
    ListOwner o;
    ListMember m[4];
    for (int i = 0; i < 4; ++i) {
      m[i].name = static_cast<char>('a' + i);
      ListMembers::Append(o, m[i]);
    }
    for (char r : c.remove) ListMembers::Remove(m[r - 'a']);
    EXPECT_EQ(ListMemberNames(o), c.left) << "removing " << c.remove;
    EXPECT_EQ(ListMembers::Count(o), c.left.size());
    // appending after the removals goes last, and a removed member can come back
    ListMember e;
    e.name = 'e';
    ListMembers::Append(o, e);
    if (!c.remove.empty()) ListMembers::Append(o, m[c.remove[0] - 'a']);
    EXPECT_EQ(ListMemberNames(o), c.left + "e" + c.remove.substr(0, 1)) << "removing " << c.remove;
    ListMembers::Remove(e);
    ListMembers::Remove(e);  // a member in no list stays so
    EXPECT_EQ(e.links.owner, nullptr);
  }
}

TEST(EngineThreadedList, ClearLeavesEveryMemberInNoList) {
  ListOwner o;
  ListMember m[3];
  for (auto& x : m) ListMembers::Append(o, x);
  ListMembers::Clear(o);
  EXPECT_EQ(o.first, nullptr);
  for (auto& x : m) {
    EXPECT_EQ(x.links.owner, nullptr);
    EXPECT_EQ(x.links.next, nullptr);
    ListMembers::Remove(x);  // nothing to leave
  }
  ListMembers::Append(o, m[1]);
  EXPECT_EQ(ListMembers::Count(o), 1u);
}

}  // namespace
