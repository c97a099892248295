// World matrices are kept between calls; these cases change a transform after
// its own and its descendants' matrices were read, and compare with the chain
// of local matrices composed afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Runtime.h"

using namespace engine;

namespace {

Matrix4 Fresh(const GameObject* go) {
  const Transform& t = go->transform();
  Matrix4 local = Matrix4::TRS(t.localPosition(), t.localEulerAngles(), t.localScale());
  return go->parent() ? Fresh(go->parent()) * local : local;
}

void ExpectFresh(const GameObject* go) {
  const Matrix4 want = Fresh(go);
  const Matrix4& got = go->transform().LocalToWorld();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.m[i]) << go->name() << " m[" << i << "]";
}

class TransformCache : public ::testing::Test {
 public:
  void SetUp() override {
    root = GameObject::Create("root");
    mid = GameObject::Create("mid", root);
    leaf = GameObject::Create("leaf", mid);
    other = GameObject::Create("other");
    root->transform().SetLocalPosition({10, 20, 0});
    mid->transform().SetLocalPosition({1, 2, 0});
    mid->transform().SetLocalEulerAngles({0, 0, 30});
    leaf->transform().SetLocalPosition({3, 0, 0});
    leaf->transform().SetLocalScale({2, 2, 1});
    other->transform().SetLocalPosition({-5, 7, 0});
    other->transform().SetLocalEulerAngles({0, 0, -90});
    ReadAll();
  }
  void ReadAll() {
    for (GameObject* g : {root, mid, leaf, other}) (void)g->transform().LocalToWorld();
  }
  void ExpectAllFresh() {
    for (GameObject* g : {root, mid, leaf, other}) ExpectFresh(g);
  }

  Runtime rt;
  GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
};

TEST_F(TransformCache, LocalChangesReachEveryDescendant) {
  const std::pair<std::string, std::function<void(TransformCache&)>> changes[] = {
      {"root moved", [](TransformCache& f) { f.root->transform().SetLocalPosition({-3, 4, 1}); }},
      {"root turned", [](TransformCache& f) { f.root->transform().SetLocalEulerAngles({0, 0, 45}); }},
      {"root scaled", [](TransformCache& f) { f.root->transform().SetLocalScale({0.5f, 3, 1}); }},
      {"mid moved in world", [](TransformCache& f) { f.mid->transform().SetPosition({100, 100, 0}); }},
      {"mid turned in world", [](TransformCache& f) { f.mid->transform().SetEulerAngles({0, 0, 10}); }},
      {"mid translated", [](TransformCache& f) { f.mid->transform().Translate({1, 1, 0}); }},
      {"leaf scaled to zero", [](TransformCache& f) { f.leaf->transform().SetLocalScale({0, 0, 0}); }},
      {"root moved twice", [](TransformCache& f) {
         f.root->transform().SetLocalPosition({1, 1, 0});
         f.root->transform().SetLocalPosition({2, 2, 0});
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    ReadAll();
    change(*this);
    ExpectAllFresh();
  }
}

TEST_F(TransformCache, OnlyAnAncestorReadSinceTheChange) {
  // The middle matrix is made again before the leaf's: the leaf must not
  // keep its old one because its parent is valid again.
  root->transform().SetLocalPosition({0, 0, 0});
  (void)mid->transform().LocalToWorld();
  ExpectFresh(leaf);
  // A change above an invalid matrix, with a valid one above it.
  root->transform().SetLocalEulerAngles({0, 0, 90});
  (void)root->transform().LocalToWorld();
  mid->transform().SetLocalScale({3, 3, 1});
  ExpectAllFresh();
}

TEST_F(TransformCache, ReparentingMakesTheSubtreeAfresh) {
  const Vector3 before = leaf->transform().position();
  mid->SetParent(other);  // keeps the world position: new local values
  ExpectAllFresh();
  EXPECT_NEAR(leaf->transform().position().x, before.x, 1e-3f);
  EXPECT_NEAR(leaf->transform().position().y, before.y, 1e-3f);

  ReadAll();
  const Vector3 local = mid->transform().localPosition();
  mid->SetParent(root, false);  // keeps the local values: only the parent changes
  EXPECT_EQ(mid->transform().localPosition().x, local.x);
  ExpectAllFresh();

  ReadAll();
  leaf->SetParent(nullptr, false);  // to the scene's roots
  ExpectAllFresh();
  root->transform().SetLocalPosition({50, 50, 0});
  ExpectAllFresh();
}

TEST_F(TransformCache, NewChildrenAndDestroyedParents) {
  auto* late = GameObject::Create("late", leaf);  // under a valid matrix
  late->transform().SetLocalPosition({1, 0, 0});
  ExpectFresh(late);

  // Taken out of a parent that is then destroyed, it follows its new parent only.
  leaf->SetParent(other);
  Destroy(mid);
  rt.Step();
  other->transform().SetLocalPosition({9, 9, 0});
  ExpectFresh(leaf);
  ExpectFresh(late);

  // What is left of a destroyed parent's subtree keeps a correct matrix until freed.
  auto* doomed = GameObject::Create("doomed", other);
  auto* under = GameObject::Create("under", doomed);
  under->transform().SetLocalPosition({2, 0, 0});
  ExpectFresh(under);
  Ref<GameObject> underRef(under);
  DestroyImmediate(doomed);
  EXPECT_FALSE(underRef);
}

TEST_F(TransformCache, SameValuesKeepAndSignedZerosChangeTheMatrix) {
  root->transform().SetLocalPosition(root->transform().localPosition());
  ExpectAllFresh();
  root->transform().SetLocalPosition({0, 0, 0});
  ReadAll();
  root->transform().SetLocalPosition({-0.0f, 0, 0});
  EXPECT_TRUE(std::signbit(root->transform().LocalToWorld().m[12]));
  ExpectAllFresh();
}

}  // namespace
