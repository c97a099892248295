/*
 * Tests how a SortingOrderController works out a sorting order and layer and hands them to
 * renderers. The order comes from the object's height, from a fixed value, or from a followed
 * target plus an offset; a follower also takes its target's layer. Changes travel down a chain
 * through onUpdateSortingOrder, which the tests count to prove that unchanged values are not
 * announced. Make leaves each object inactive, so a test sets the fields first and then activates
 * it to have them applied. Later changes to position need FetchSortingOrder, or a frame step for
 * dynamic objects.
 */
#include <gtest/gtest.h>

#include "core/sorting/MeshObject.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

struct CoreSorting : ::testing::Test {
  // A controller with an authored sprite renderer, built the way a template is.
  SortingOrderController* Make(const std::string& name, Vector3 pos, ESortingLayer layer = ESortingLayer::CookingSceneObject) {
    // Inactive until the test activates it, so the renderer, layer, target and fixed value are in
    // place when the order is first worked out.
    auto* go = GameObject::CreateInactive(name);
    go->transform().SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* c = go->AddComponent<SortingOrderController>();
    c->spriteRenderer = Ref<SpriteRenderer>(sr);
    c->sortingLayer = layer;
    return c;
  }
  static SpriteRenderer* Sprite(SortingOrderController* c) { return c->spriteRenderer.Get(); }
  Runtime rt;
};

TEST_F(CoreSorting, OrderFromHeightTruncatesTowardZero) {
  struct Case { float y; int order; };
  // The order is height times -100 with the fraction cut off: 1.237 gives -123.7 and so -123, and
  // -3.999 gives 399.9 and so 399. Rounding to nearest would give -124 and 400.
  const Case cases[] = {{0.004f, 0}, {-0.004f, 0}, {2.5f, -250}, {1.237f, -123}, {-0.5f, 50}, {-3.999f, 399}};
  for (const auto& c : cases) {
    auto* ctl = Make("h", {1, c.y, 0});
    ctl->gameObject()->SetActive(true);
    EXPECT_EQ(Sprite(ctl)->sortingOrder(), c.order) << c.y;
    EXPECT_EQ(Sprite(ctl)->sortingLayerName(), "CookingSceneObject");
  }
}

TEST_F(CoreSorting, FixedAndFollowedOrdersAndLayers) {
  auto* head = Make("head", {0, 5, 0}, ESortingLayer::OrderScene);
  head->fixedSortingOrder = true;
  head->fixedSortingOrderValue = 40;
  head->gameObject()->SetActive(true);
  // The fixed value wins over the height, which would give -500 at y = 5.
  EXPECT_EQ(Sprite(head)->sortingOrder(), 40);
  EXPECT_EQ(Sprite(head)->sortingLayerName(), "OrderScene");

  auto* follower = Make("follower", {0, -9, 0}, ESortingLayer::CookingSceneBG);
  follower->fixedSortingOrder = true;
  follower->fixedSortingOrderValue = 7;
  follower->followTarget = Ref<SortingOrderOverride>(head);
  follower->followOffset = 2;
  follower->gameObject()->SetActive(true);
  // The target's order plus the offset, 40 + 2. The follower's own fixed value 7, its height and
  // its own layer do not count while it has a target.
  EXPECT_EQ(Sprite(follower)->sortingOrder(), 42);
  EXPECT_EQ(Sprite(follower)->sortingLayerName(), "OrderScene");

  follower->SetOffset(-1);
  EXPECT_EQ(Sprite(follower)->sortingOrder(), 39);
  follower->SetLayer(ESortingLayer::UI);  // counts only without a target
  EXPECT_EQ(Sprite(follower)->sortingLayerName(), "OrderScene");

  // Without a target the follower falls back to its own settings: the fixed value 7, and the UI
  // layer that was set while it was still following.
  follower->SetTarget(nullptr);
  EXPECT_EQ(Sprite(follower)->sortingOrder(), 7);
  EXPECT_EQ(Sprite(follower)->sortingLayerName(), "UI");
  // The flag is cleared first and SetTarget is then called again to work the order out anew. Now
  // the height counts: y = -9 gives 900.
  follower->fixedSortingOrder = false;
  follower->SetTarget(nullptr);
  EXPECT_EQ(Sprite(follower)->sortingOrder(), 900);
}

TEST_F(CoreSorting, FollowerChainsUpdateOnlyOnRealChange) {
  auto* head = Make("head", {0, 1, 0});
  head->gameObject()->SetActive(true);
  auto* mid = Make("mid", {0, 0, 0});
  mid->followTarget = Ref<SortingOrderOverride>(head);
  mid->followOffset = 1;
  mid->gameObject()->SetActive(true);
  auto* tail = Make("tail", {0, 0, 0});
  tail->followTarget = Ref<SortingOrderOverride>(mid);
  tail->followOffset = 1;
  tail->gameObject()->SetActive(true);
  // The head at y = 1 has -100, and each link adds its offset of 1: mid -99, tail -98.
  EXPECT_EQ(Sprite(tail)->sortingOrder(), -98);

  int midChanges = 0, tailChanges = 0;
  mid->onUpdateSortingOrder.Add([&] { ++midChanges; });
  tail->onUpdateSortingOrder.Add([&] { ++tailChanges; });

  head->transform().SetPosition({0, 2, 0});
  // The head is not dynamic, so the move needs this call to take effect. One call updates the
  // whole chain, -200, -199, -198, and each follower announces it once.
  head->FetchSortingOrder();
  EXPECT_EQ(Sprite(mid)->sortingOrder(), -199);
  EXPECT_EQ(Sprite(tail)->sortingOrder(), -198);
  EXPECT_EQ(midChanges, 1);
  EXPECT_EQ(tailChanges, 1);

  head->FetchSortingOrder();  // same order and layer: nobody hears of it
  head->SetLayer(ESortingLayer::CookingSceneObject);
  EXPECT_EQ(midChanges, 1);
  EXPECT_EQ(tailChanges, 1);

  head->SetLayer(ESortingLayer::CookingSceneFly);  // a layer change alone travels down
  EXPECT_EQ(Sprite(tail)->sortingLayerName(), "CookingSceneFly");
  EXPECT_EQ(tailChanges, 2);

  // A follower that changes target no longer hears the old one.
  tail->SetTarget(nullptr);
  // Counted after SetTarget, since dropping the target can itself change the tail's order and
  // raise its event. Just the head's later move is under test.
  int before = tailChanges;
  head->transform().SetPosition({0, 3, 0});
  head->FetchSortingOrder();
  EXPECT_EQ(tailChanges, before);
  EXPECT_EQ(Sprite(mid)->sortingOrder(), -299);
}

TEST_F(CoreSorting, HeightOrderIsRecomputedEveryFrameOnlyForDynamicObjects) {
  auto* still = Make("still", {0, 1, 0});
  auto* moving = Make("moving", {0, 1, 0});
  moving->dynamicObject = true;
  still->gameObject()->SetActive(true);
  moving->gameObject()->SetActive(true);
  // Lets both objects get through their first frame before they move, so the second step shows the
  // per-frame behaviour and not the start.
  rt.Step();
  still->transform().SetPosition({0, -1, 0});
  moving->transform().SetPosition({0, -1, 0});
  rt.Step();
  EXPECT_EQ(Sprite(still)->sortingOrder(), -100);
  EXPECT_EQ(Sprite(moving)->sortingOrder(), 100);
}

TEST_F(CoreSorting, RenderersNotAuthoredAreTakenAtStartAndGetTheNextFetch) {
  auto* go = GameObject::CreateInactive("plain");
  go->transform().SetPosition({0, 0.5f, 0});
  auto* sr = go->AddComponent<SpriteRenderer>();
  auto* group = go->AddComponent<SortingGroup>();
  auto* mesh = go->AddComponent<MeshRenderer>();
  auto* fx = go->AddComponent<ParticleEmitter>();
  auto* c = go->AddComponent<SortingOrderController>();
  c->sortingLayer = ESortingLayer::CookingSceneTable;
  go->SetActive(true);
  // No renderer was assigned to the controller, so activation has nothing to apply the order to
  // and the sprite keeps 0.
  EXPECT_EQ(sr->sortingOrder(), 0);
  rt.Step();  // start: renderers taken, nothing applied
  EXPECT_TRUE(c->spriteRenderer);
  EXPECT_FALSE(c->firstTime);
  EXPECT_EQ(sr->sortingOrder(), 0);
  c->FetchSortingOrder();
  // The casts give the list a single element type, as the three renderers are of different
  // classes. The SortingGroup is checked apart from them.
  for (const Renderer* r : {static_cast<const Renderer*>(sr), static_cast<const Renderer*>(mesh),
                            static_cast<const Renderer*>(fx)}) {
    EXPECT_EQ(r->sortingOrder(), -50);
    EXPECT_EQ(r->sortingLayerName(), "CookingSceneTable");
  }
  EXPECT_EQ(group->sortingOrder(), -50);
  EXPECT_EQ(group->sortingLayerName(), "CookingSceneTable");
}

TEST_F(CoreSorting, DrivesAMeshObject) {
  auto* meshGo = GameObject::CreateInactive("mesh");
  auto* mr = meshGo->AddComponent<MeshRenderer>();
  auto* mo = meshGo->AddComponent<MeshObject>();
  mo->meshRenderer = Ref<MeshRenderer>(mr);
  meshGo->SetActive(true);
  auto* c = Make("ctl", {0, 0, 0});
  // The mesh object is the second way out for the order: the controller's values must arrive at
  // the MeshRenderer that the mesh object refers to.
  c->meshObject = Ref<MeshObject>(mo);
  c->fixedSortingOrder = true;
  c->fixedSortingOrderValue = 12;
  c->gameObject()->SetActive(true);
  EXPECT_EQ(mr->sortingOrder(), 12);
  EXPECT_EQ(mr->sortingLayerName(), "CookingSceneObject");
}

TEST_F(CoreSorting, AFollowLoopIsRefused) {
  LogCapture log;
  auto* a = Make("a", {0, 1, 0});
  a->gameObject()->SetActive(true);
  auto* b = Make("b", {0, 2, 0});
  b->followTarget = Ref<SortingOrderOverride>(a);
  b->gameObject()->SetActive(true);
  // b already follows a, so this would close a loop in which each update sets off the next. The
  // refusal logs a message and leaves a without a target, at its height order of -100.
  a->SetTarget(b);
  EXPECT_TRUE(log.Contains("cannot follow"));
  EXPECT_FALSE(a->followTarget);
  EXPECT_EQ(Sprite(a)->sortingOrder(), -100);
  a->SetTarget(a);
  EXPECT_FALSE(a->followTarget);
  // b still follows a with no offset, so it shows a's -100 and not the -200 of its own height. The
  // refused calls left that link intact.
  EXPECT_EQ(Sprite(b)->sortingOrder(), -100);
}

TEST_F(CoreSorting, ADestroyedFollowerIsForgottenByItsTarget) {
  auto* head = Make("head", {0, 1, 0});
  head->gameObject()->SetActive(true);
  auto* f = Make("f", {0, 0, 0});
  f->followTarget = Ref<SortingOrderOverride>(head);
  f->gameObject()->SetActive(true);
  // Following is a subscription to the target's event. It has to end with the follower, or the
  // head's next update would call into a destroyed object.
  EXPECT_EQ(head->onUpdateSortingOrder.Count(), 1u);
  DestroyImmediate(f->gameObject());
  EXPECT_EQ(head->onUpdateSortingOrder.Count(), 0u);
  head->transform().SetPosition({0, 4, 0});
  head->FetchSortingOrder();
  EXPECT_EQ(Sprite(head)->sortingOrder(), -400);
}

}  // namespace
