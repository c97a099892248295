/*
 * Checks the pooled mesh object and the two-renderer sprite fade by stepping a Runtime by hand and
 * reading renderer state between steps. The mesh tests register the core templates, create a
 * pooler and take objects from it, so spawning, fading and giving back run through the real pool.
 * The sprite tests build one renderer by hand and let the fade component create its own child
 * renderer at the first step. Frames advance 1/60 s, so the frame counts below are chosen against
 * the fade durations.
 */
#include <gtest/gtest.h>

#include "core/CoreTemplates.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sorting/MeshObject.h"
#include "core/sorting/SpriteFade.h"
#include "engine/Mesh.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

struct CoreMeshObject : ::testing::Test {
  void SetUp() override {
    CoreTemplates::Register();
    GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
  }
  // Needs the pooler from SetUp, because the static Spawn works through it.
  MeshObject* Spawn() { return ObjectPooler::Spawn(Prefab<MeshObject>(MeshObject::kTemplatePath)); }
  Runtime rt;
};

TEST_F(CoreMeshObject, DrawsCopiesAndStacksMeshes) {
  MeshObject* m = Spawn();
  ASSERT_NE(m, nullptr);
  int updates = 0;
  // Counts how often the mesh is replaced: once for DrawMesh and once more for AddMesh.
  m->onMeshUpdate.Add([&] { ++updates; });
  MeshData quad = Mesh::Quad({1, 1});
  Material mat;
  mat.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
  m->DrawMesh(quad, mat, 7, "CookingSceneObject");
  quad.vertices.clear();  // the caller's mesh is copied
  mat.color = Color::black();
  MeshRenderer* r = m->meshRenderer.Get();
  ASSERT_NE(r->mesh(), nullptr);
  EXPECT_EQ(r->mesh()->vertices.size(), 4u);
  EXPECT_EQ(r->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(r->sortingOrder(), 7);
  EXPECT_EQ(r->sortingLayerName(), "CookingSceneObject");
  EXPECT_EQ(updates, 1);

  m->AddMesh(Mesh::Quad({1, 1}), {0, 0.5f});
  EXPECT_EQ(r->mesh()->vertices.size(), 8u);
  EXPECT_FLOAT_EQ(r->mesh()->vertices[4].y, 0.0f);  // -0.5 moved up by 0.5
  EXPECT_EQ(updates, 2);

  m->SetAlpha(0.25f);
  EXPECT_EQ(r->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_FLOAT_EQ(m->GetAlpha(), 0.25f);
  // With its renderer reference empty, GetAlpha reports 0 instead of failing.
  m->meshRenderer.Reset();
  EXPECT_FLOAT_EQ(m->GetAlpha(), 0.0f);
}

TEST_F(CoreMeshObject, FadeOutReplacesARunningFadeAndCallsBackOnce) {
  MeshObject* m = Spawn();
  m->DrawMesh(Mesh::Quad({1, 1}), Material{}, 0, "CookingSceneObject");
  int first = 0, second = 0;
  m->FadeOut(1.0f, [&] { ++first; });
  // Ten frames are about 0.17 s, so the one-second fade is still running when the next one
  // replaces it. The new fade of 0.1 s needs six frames and finishes within the following ten.
  rt.StepFrames(10);
  m->FadeOut(0.1f, [&] { ++second; });
  rt.StepFrames(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(m->GetAlpha(), 0.0f);
}

TEST_F(CoreMeshObject, GivingBackClearsTheMeshAndSpawningStopsItsFade) {
  MeshObject* m = Spawn();
  m->DrawMesh(Mesh::Quad({1, 1}), Material{}, 0, "CookingSceneObject");
  bool faded = false;
  m->FadeOut(0.5f, [&] { faded = true; });
  rt.Step();
  m->Despawn();
  EXPECT_EQ(m->meshRenderer->mesh(), nullptr);
  EXPECT_FLOAT_EQ(m->GetAlpha(), 0.0f);
  // A released object is queued by the pooler's step. Without this step the next Spawn would make
  // a new clone and the test for the same object would fail.
  rt.Step();
  MeshObject* again = Spawn();
  ASSERT_EQ(again, m);
  again->SetAlpha(1.0f);
  // Sixty frames outlast the 0.5 s fade. Had it survived the release and the new spawn, it would
  // have pulled the alpha to 0 and set the flag.
  rt.StepFrames(60);
  EXPECT_FALSE(faded);
  EXPECT_FLOAT_EQ(again->GetAlpha(), 1.0f);
}

// The object is built inactive so that the main renderer is assigned before the component wakes.
// The starting alpha of 0.3 and the child "Other" are there to be overruled: after the first step
// the main renderer is opaque white and the fade's child is the first sibling.
struct CoreSpriteFade : ::testing::Test {
  void SetUp() override {
    auto* go = GameObject::CreateInactive("Topping");
    main = go->AddComponent<SpriteRenderer>();
    main->SetSprite("food/cheese");
    main->SetSortingLayerName("CookingSceneObject");
    main->SetSortingOrder(5);
    main->SetAlpha(0.3f);
    GameObject::Create("Other", go);
    fade = go->AddComponent<SpriteFade>();
    fade->mainRenderer = Ref<SpriteRenderer>(main);
    go->SetActive(true);
    rt.Step();
  }
  SpriteRenderer* Sub() { return fade->subRenderer.Get(); }
  Runtime rt;
  SpriteRenderer* main = nullptr;
  SpriteFade* fade = nullptr;
};

TEST_F(CoreSpriteFade, StartMakesATransparentChildOneOrderAboveOnTheSameLayer) {
  ASSERT_NE(Sub(), nullptr);
  GameObject* child = Sub()->gameObject();
  EXPECT_EQ(child->name(), "SpriteFade");
  EXPECT_EQ(child->parent(), fade->gameObject());
  EXPECT_EQ(child->GetSiblingIndex(), 0);
  EXPECT_EQ(child->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(main->color(), Color::white());
  EXPECT_EQ(Sub()->color(), Color(1, 1, 1, 0));
  EXPECT_EQ(Sub()->sortingOrder(), 6);
  EXPECT_EQ(Sub()->sortingLayerName(), "CookingSceneObject");

  // The child copies order and layer again at a step, so later changes to the main renderer reach
  // it: 20 becomes 21.
  main->SetSortingOrder(20);
  main->SetSortingLayerName("CookingSceneFly");
  rt.Step();
  EXPECT_EQ(Sub()->sortingOrder(), 21);
  EXPECT_EQ(Sub()->sortingLayerName(), "CookingSceneFly");
}

TEST_F(CoreSpriteFade, FadeToEndsShowingTheNewSpriteOpaque) {
  int done = 0;
  fade->FadeTo("food/cheese_baked", 0.5f, [&] { ++done; });
  EXPECT_EQ(Sub()->sprite(), "food/cheese_baked");
  // The duration covers only the child's fade-in, 30 frames for 0.5 s. Frame 15 is halfway, frame
  // 31 is just past its end, and by frame 44 the main renderer's fade-out has also ended and the
  // callback has run.
  rt.StepFrames(15);
  EXPECT_GT(Sub()->alpha(), 0.0f);
  EXPECT_LT(Sub()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(main->alpha(), 1.0f);
  rt.StepFrames(16);  // the child is opaque; the main renderer fades out
  EXPECT_FLOAT_EQ(Sub()->alpha(), 1.0f);
  EXPECT_LT(main->alpha(), 1.0f);
  EXPECT_EQ(done, 0);
  rt.StepFrames(13);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(main->sprite(), "food/cheese_baked");
  EXPECT_EQ(main->color(), Color::white());
  EXPECT_FLOAT_EQ(Sub()->alpha(), 0.0f);
}

TEST_F(CoreSpriteFade, ResetStopsARunningFade) {
  int done = 0;
  fade->FadeTo("food/cheese_baked", 0.2f, [&] { ++done; });
  // Five of the twelve frames of the 0.2 s fade-in have passed, so the reset meets a fade in
  // progress while the main renderer still shows the old sprite.
  rt.StepFrames(5);
  fade->ResetToStart();
  rt.StepFrames(60);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(main->sprite(), "food/cheese");
  EXPECT_EQ(main->color(), Color::white());
  EXPECT_FLOAT_EQ(Sub()->alpha(), 0.0f);
}

}  // namespace
