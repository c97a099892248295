/*
 * Checks the shadows that follow an object: a plain one that waits for the kitchen before using
 * its offset, a sprite and a mesh variant that also copy looks from their parent, and a polygon
 * that draws its own mesh. An offset is the object's position minus the shadow's, so the shadow is
 * placed at the object's position minus the offset. Tests assign references while the shadow is
 * inactive, activate it, and step the runtime to let it start and follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreHooks.h"
#include "core/sorting/MeshObject.h"
#include "core/sorting/PolygonShadow.h"
#include "core/sorting/ShadowObject.h"
#include "engine/Mesh.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Two separate flags allow the state in between, where the kitchen exists but is not initialised.
struct ShadowKitchen : IKitchenLoopState {
  bool exists = false, initialized = false;
  bool Exists() const override { return exists; }
  bool IsInitialized() const override { return initialized; }
};

// Compares each axis within 1e-4, since the positions come from tweens and float sums; the label
// tells which stage failed.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

struct CoreShadow : ::testing::Test {
  // Installed before a test creates a shadow. Both flags are false at this point, so the waiting
  // is under the test's control.
  void SetUp() override { CoreHooks::SetKitchenLoop(kitchen); }
  void StartKitchen() {
    kitchen->exists = true;
    kitchen->initialized = true;
    rt.StepFrames(3);  // start, then each of the two waits lasts a frame, then the reset
  }
  // The renderer is assigned before activation, so the mesh object has it when it wakes.
  MeshObject* MakeMeshObject(const std::string& name) {
    auto* go = GameObject::CreateInactive(name);
    auto* mr = go->AddComponent<MeshRenderer>();
    auto* mo = go->AddComponent<MeshObject>();
    mo->meshRenderer = Ref<MeshRenderer>(mr);
    go->SetActive(true);
    return mo;
  }
  Runtime rt;
  std::shared_ptr<ShadowKitchen> kitchen = std::make_shared<ShadowKitchen>();
};

TEST_F(CoreShadow, FollowsAtTheMeasuredOffsetOnceTheKitchenHasInitialised) {
  auto* obj = GameObject::Create("Burger");
  obj->transform().SetPosition({2, 3, -1});
  auto* go = GameObject::CreateInactive("Shadow");
  go->transform().SetPosition({1.5f, 2.0f, 0});
  auto* s = go->AddComponent<ShadowObject>();
  s->parentTransform = Ref<GameObject>(obj);
  s->startRotation = 10.0f;
  go->SetActive(true);
  rt.Step();
  // The offset is measured at the start, (2, 3) - (1.5, 2) = (0.5, 1), but applied only after the
  // reset that follows the kitchen's start.
  EXPECT_EQ(s->startOffset, Vector2(0.5f, 1.0f));
  ExpectNear(go->transform().position(), {2, 3, -1}, "before reset: offset still zero");

  kitchen->exists = true;
  rt.Step();
  ExpectNear(go->transform().position(), {2, 3, -1}, "exists but not initialised");
  StartKitchen();
  ExpectNear(go->transform().position(), {1.5f, 2.0f, -1}, "after reset");

  obj->transform().SetPosition({4, 4, 0});
  // The shadow turns with its object, 30 + 10 = 40 degrees, but its offset does not turn: (4, 4) -
  // (0.5, 1) gives (3.5, 3). The z value is the object's.
  obj->transform().SetEulerAngles({0, 0, 30});
  rt.Step();
  ExpectNear(go->transform().position(), {3.5f, 3.0f, 0}, "follows");
  EXPECT_NEAR(go->transform().eulerAngles().z, 40.0f, 1e-3f);
}

TEST_F(CoreShadow, AddedOffsetsTweenAndAddUpUntilReset) {
  auto* obj = GameObject::Create("Patty");
  auto* go = GameObject::CreateInactive("Shadow");
  auto* s = go->AddComponent<ShadowObject>();
  s->parentTransform = Ref<GameObject>(obj);
  go->SetActive(true);
  StartKitchen();

  s->AddOffset(1.0f);  // lifted: the shadow goes 1 down and 0.5 right
  rt.StepFrames(15);
  ExpectNear(go->transform().position(), {0.5f, -1.0f, 0}, "lifted");
  // Amounts add up, so +1 and -1 bring the target back to zero.
  s->AddOffset(-1.0f);  // put down
  rt.StepFrames(6);
  // Offsets are subtracted from the position, so a positive y means the shadow still hangs below
  // its object. Six frames are half of the 0.2 s tween.
  EXPECT_GT(s->dynamicOffset.y, 0.01f);  // still on its way
  rt.StepFrames(6);                      // 0.2 s after the second call
  ExpectNear(go->transform().position(), {0, 0, 0}, "resting again");

  s->AddOffset(2.0f);
  rt.StepFrames(3);
  s->ResetVisual();
  EXPECT_EQ(s->targetOffset, Vector2(0, 0));
  // With the tween killed, the next step places the shadow from the values the reset has set.
  s->offsetTween.Kill();
  rt.Step();
  ExpectNear(go->transform().position(), {0, 0, 0}, "reset clears added offsets");
}

TEST_F(CoreShadow, SpriteShadowTakesItsObjectsOrderLayerAndAlpha) {
  auto* obj = GameObject::Create("Cup");
  obj->transform().SetPosition({1, 1, 0});
  auto* sprite = obj->AddComponent<SpriteRenderer>();
  sprite->SetSortingLayerName("CookingSceneObject");
  sprite->SetSortingOrder(20);
  sprite->SetAlpha(0.5f);

  auto* go = GameObject::CreateInactive("CupShadow");
  go->transform().SetPosition({1.25f, 0.5f, 0});
  auto* sv = go->AddComponent<SpriteRenderer>();
  sv->SetAlpha(0.4f);
  auto* s = go->AddComponent<DynamicShadow>();
  s->parentTransform = Ref<GameObject>(obj);
  s->parentVisual = Ref<SpriteRenderer>(sprite);
  s->shadowVisual = Ref<SpriteRenderer>(sv);
  // The shadow's own starting alpha, 0.4, is multiplied by the object's 0.5 to give 0.2.
  s->followAlpha = true;
  s->offsetOrder = -2;
  go->SetActive(true);
  // This shadow applies its measured offset after a single step, although the kitchen was never
  // started. The offset is (1, 1) - (1.25, 0.5) = (-0.25, 0.5), which leaves the shadow where it
  // was placed.
  rt.Step();
  EXPECT_EQ(s->GetOffset(), Vector2(-0.25f, 0.5f));
  EXPECT_FLOAT_EQ(s->startAlpha, 0.4f);
  ExpectNear(go->transform().position(), {1.25f, 0.5f, 0}, "keeps its measured offset");
  EXPECT_EQ(sv->color(), Color(0, 0, 0, 0.2f));
  EXPECT_EQ(sv->sortingOrder(), 18);
  EXPECT_EQ(sv->sortingLayerName(), "CookingSceneObject");

  sprite->SetSortingOrder(30);
  sprite->SetSortingLayerName("CookingSceneFly");
  sprite->SetAlpha(1.0f);
  rt.Step();
  EXPECT_EQ(sv->sortingOrder(), 28);
  EXPECT_EQ(sv->sortingLayerName(), "CookingSceneFly");
  EXPECT_FLOAT_EQ(sv->alpha(), 0.4f);
  // The new offset replaces the measured one: (1, 1) - (0, 1) puts the shadow at (1, 0).
  s->SetOffet({0, 1});
  rt.Step();
  ExpectNear(go->transform().position(), {1, 0, 0}, "new offset");
}

TEST_F(CoreShadow, MeshShadowRedrawsWhenItsObjectsMeshIsReplacedOnly) {
  MeshObject* parent = MakeMeshObject("Layer");
  Material mat;
  mat.color = Color(1, 0.5f, 0, 0.8f);
  parent->DrawMesh(Mesh::Quad({1, 1}), mat, 10, "CookingSceneObject");

  auto* go = GameObject::CreateInactive("LayerShadow");
  auto* smr = go->AddComponent<MeshRenderer>();
  auto* smo = go->AddComponent<MeshObject>();
  smo->meshRenderer = Ref<MeshRenderer>(smr);
  auto* s = go->AddComponent<MeshShadow>();
  // Only the visual is assigned; the object to follow is taken from it at the start.
  s->parentVisual = Ref<MeshObject>(parent);
  s->shadowVisual = Ref<MeshObject>(smo);
  s->followAlpha = true;
  go->SetActive(true);
  rt.Step();
  EXPECT_EQ(s->parentTransform.Get(), parent->gameObject());
  ASSERT_NE(smr->mesh(), nullptr);
  EXPECT_EQ(smr->mesh()->vertices.size(), 4u);
  // The shadow sits one order below its parent, 10 - 1 = 9. Its colour is black, and its alpha is
  // 0.5 times the parent's 0.8.
  EXPECT_EQ(smr->sortingOrder(), 9);
  EXPECT_EQ(smr->sortingLayerName(), "CookingSceneObject");
  EXPECT_FLOAT_EQ(smr->color().r, 0.0f);
  EXPECT_FLOAT_EQ(smr->alpha(), 0.5f * 0.8f);

  parent->SetSortingOrder(50, "CookingSceneFly");  // an order change alone does not reach it
  rt.Step();
  EXPECT_EQ(smr->sortingOrder(), 9);

  // The shadow listens for the parent's mesh update, so no step is needed. The redraw also picks
  // up the order and layer changed earlier: 50 - 1 = 49.
  parent->AddMesh(Mesh::Quad({1, 1}), {0, 0.2f});  // a replaced mesh does, at once
  EXPECT_EQ(smr->mesh()->vertices.size(), 8u);
  EXPECT_EQ(smr->sortingOrder(), 49);
  EXPECT_EQ(smr->sortingLayerName(), "CookingSceneFly");

  // Unlike the order, the alpha is read again at a step without a new mesh: 0.5 x 0.5 = 0.25.
  parent->SetAlpha(0.5f);
  rt.Step();
  EXPECT_FLOAT_EQ(smr->alpha(), 0.25f);

  // Giving up the parent must also end the listening. The parent grows to 12 vertices below while
  // the shadow keeps its 8.
  s->SetParentVisual(nullptr);
  parent->AddMesh(Mesh::Quad({1, 1}), {0, 0.4f});
  EXPECT_EQ(smr->mesh()->vertices.size(), 8u);
}

TEST_F(CoreShadow, PolygonShadowEndsAtItsOldPlaceWithZZero) {
  auto* go = GameObject::CreateInactive("Plate");
  go->transform().SetPosition({3, -2, 5});
  go->AddComponent<MeshRenderer>();
  auto* ps = go->AddComponent<PolygonShadow>();
  // The square of area 4 loses the triangle (1, 1), (0, 0), (-1, 1) of area 1, which leaves the 3
  // expected below. A triangulation that filled the notch would give 4.
  ps->polygon = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};  // concave
  ps->shadowMaterial.color = Color(0, 0, 0, 0.3f);
  go->SetActive(true);
  rt.Step();  // starts: moved to the origin
  ExpectNear(go->transform().position(), {0, 0, 0}, "at the origin");
  // The move to the origin is temporary; within two more frames x and y are restored, while the
  // old z of 5 is replaced by 0.
  rt.StepFrames(2);
  ExpectNear(go->transform().position(), {3, -2, 0}, "back, z 0");
  ASSERT_NE(ps->meshRenderer->mesh(), nullptr);
  EXPECT_EQ(ps->meshRenderer->mesh()->vertices.size(), 5u);
  EXPECT_NEAR(Mesh::Area2D(*ps->meshRenderer->mesh()), 3.0f, 1e-4f);  // the notch stays uncovered
  EXPECT_FLOAT_EQ(ps->meshRenderer->alpha(), 0.3f);
}

}  // namespace
