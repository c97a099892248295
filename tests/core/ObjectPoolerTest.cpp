/*
 * Checks the life of pooled objects: the first spawn of a key clones a template, a release
 * deactivates the object at once, and the pooler's next step moves it into the queue from which
 * later spawns take it. The tests therefore call Step between a release and an expected reuse.
 * Other cases cover stale or repeated releases, destroyed objects, placement, clearing, faulty
 * templates and the shared effect emitters. A last test outside the fixture validates the effect
 * data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/pooling/ObjectPooler.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Awakes are counted over all pieces together and spawns for each piece alone, which tells a
// reused object from a new clone. The static count outlives a test, so the fixture sets it back to
// 0.
class Piece : public PoolingObject {
 public:
  static inline int awakes = 0;
  int spawns = 0;
  void OnSpawn() override {
    PoolingObject::OnSpawn();
    ++spawns;
  }

 protected:
  void Awake() override { ++awakes; }
};

// Runs a callback in its Update (to release objects before or after the pooler's step).
class Releaser : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // An empty function is skipped, so a test can switch the component off by assigning nullptr.
    if (onUpdate) onUpdate();
  }
};

// The object is created inactive, so key, scale and position are set before it can wake. The
// position (5, 5) is deliberately not the origin: a spawn that failed to place the object would
// show up there.
GameObject* BuildPiece(GameObject* parent, const std::string& name, const std::string& key, Vector3 scale) {
  auto* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalScale(scale);
  go->transform().SetLocalPosition({5, 5, 0});
  go->AddComponent<Piece>()->poolingKey = key;
  go->SetActive(true);
  return go;
}

// PieceA and PieceB share the key "piece", Big has its own key and a scale of 2, and Plain carries
// no Piece component. The templates must be registered before the first spawn that names them.
struct CorePooling : ::testing::Test {
  void SetUp() override {
    Piece::awakes = 0;
    rt.RegisterTemplate("Test/PieceA", [](GameObject* p) { return BuildPiece(p, "PieceA", "piece", {1, 1, 1}); });
    rt.RegisterTemplate("Test/PieceB", [](GameObject* p) { return BuildPiece(p, "PieceB", "piece", {1, 1, 1}); });
    rt.RegisterTemplate("Test/Big", [](GameObject* p) { return BuildPiece(p, "Big", "big", {2, 2, 1}); });
    rt.RegisterTemplate("Test/Plain", [](GameObject* p) { return GameObject::Create("Plain", p); });
    pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
  }
  Piece* SpawnA(GameObject* parent = nullptr) { return ObjectPooler::Spawn(a, parent); }
  // The key must already have a pool, since at() does not create one.
  size_t Queued(const std::string& key) { return pooler->dicPooling.at(key).QueuedCount(); }

  Runtime rt;
  ObjectPooler* pooler = nullptr;
  Prefab<Piece> a{"Test/PieceA"}, b{"Test/PieceB"}, big{"Test/Big"};
};

TEST_F(CorePooling, FirstSpawnClonesAndNothingWakesForTheKeyProbe) {
  Piece* p = SpawnA();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->gameObject()->name(), "PieceA");
  EXPECT_TRUE(p->gameObject()->activeInHierarchy());
  EXPECT_EQ(p->spawns, 1);
  EXPECT_EQ(pooler->dicPooling.size(), 1u);
  // The pool is stored under the piece's key and remembers the path of the template it clones.
  EXPECT_EQ(pooler->dicPooling.at("piece").refPrefabs(), "Test/PieceA");
  // Only the clone is left: the probe that read the key never woke and is gone.
  EXPECT_EQ(rt.FindObjectsOfType<Piece>(true).size(), 1u);
  EXPECT_EQ(Piece::awakes, 1);
}

TEST_F(CorePooling, GivenBackObjectWaitsForThePoolersNextStep) {
  Piece* first = SpawnA();
  first->Despawn();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  Piece* between = SpawnA();
  EXPECT_NE(between, first);  // not before the step: a further clone
  rt.Step();
  Piece* after = SpawnA();
  EXPECT_EQ(after, first);
  EXPECT_TRUE(after->gameObject()->activeSelf());
  // OnSpawn runs for each lending, for a reused object as well as for a new clone.
  EXPECT_EQ(after->spawns, 2);
}

TEST_F(CorePooling, ReleaseTimingAgainstThePoolersStepInOneFrame) {
  // A component made before the pooler updates before it; one made after, after it.
  rt.DestroyNow(pooler->gameObject());
  auto* early = GameObject::Create("early")->AddComponent<Releaser>();
  pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
  auto* late = GameObject::Create("late")->AddComponent<Releaser>();

  Piece* x = SpawnA();
  Piece* y = SpawnA();
  early->onUpdate = [x] { x->Despawn(); };
  late->onUpdate = [y] { y->Despawn(); };
  rt.Step();
  // Both callbacks must be cleared before the next step. Otherwise the early one would release x
  // again right after it has been lent out below.
  early->onUpdate = nullptr;
  late->onUpdate = nullptr;
  EXPECT_EQ(Queued("piece"), 1u);  // x went in this frame's step, y waits for the next
  EXPECT_EQ(SpawnA(), x);
  // This second step moves y from the release list into the queue.
  rt.Step();
  EXPECT_EQ(SpawnA(), y);
}

TEST_F(CorePooling, ObjectGivenBackTwiceIsQueuedOnce) {
  Piece* p = SpawnA();
  p->Despawn();
  p->Despawn();
  rt.Step();
  EXPECT_EQ(Queued("piece"), 1u);
  p->Despawn();  // already queued: nothing changes
  rt.Step();
  EXPECT_EQ(Queued("piece"), 1u);
  EXPECT_EQ(SpawnA(), p);
  // The queue held p once, so the second spawn has to clone. Had p been queued twice, two callers
  // would now share one object.
  EXPECT_NE(SpawnA(), p);
}

TEST_F(CorePooling, RepeatedReleaseNeverHandsALentObjectOutAgain) {
  Piece* p = SpawnA();
  p->Despawn();
  rt.Step();         // queued
  p->Despawn();      // a stray second release while it waits
  Piece* owner2 = SpawnA();
  ASSERT_EQ(owner2, p);
  rt.Step();         // the stray release must not put the lent object back
  // The stray release was made while p waited in the queue, and p was lent out before the pooler's
  // step. Putting it back now would give two owners the same object.
  EXPECT_EQ(Queued("piece"), 0u);
  Piece* other = SpawnA();
  EXPECT_NE(other, p);
  EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(CorePooling, OnlyTheCurrentBorrowerMayGiveTheObjectBack) {
  Piece* p = SpawnA();
  // Identifies this one lending of the object. A later lending of the same object gets a different
  // number, which is how a release by a former owner is recognised.
  const uint32_t first = p->Lending();
  p->DespawnAs(first);
  rt.Step();
  Piece* again = SpawnA();
  ASSERT_EQ(again, p);
  const uint32_t second = p->Lending();
  ASSERT_NE(second, first);
  LogCapture log;
  // The first owner still holds the object and gives it back once more.
  p->DespawnAs(first);
  ObjectPooler::Despawn(p, first);
  // One error for each way of releasing: through the object itself and through the pooler.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u) << log.All();
  EXPECT_TRUE(log.Contains("refused")) << log.All();
  EXPECT_TRUE(p->gameObject()->activeSelf());
  rt.Step();
  EXPECT_EQ(Queued("piece"), 0u);
  // With p still lent out and the queue empty, this spawn must return a clone.
  EXPECT_NE(SpawnA(), p) << "the object lent to the second owner was queued again";
  // The current borrower's release is taken.
  ObjectPooler::Despawn(p, second);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  rt.Step();
  EXPECT_EQ(Queued("piece"), 1u);
}

TEST_F(CorePooling, PooledRefOfAnOwnerThatGaveTheObjectUpDoesNothing) {
  PooledRef<Piece> mine(SpawnA());
  Piece* obj = mine.Get();
  ASSERT_NE(obj, nullptr);
  // Both copies stand for the same lending, so ending it through one of them makes the other false
  // as well.
  PooledRef<Piece> forgotten = mine;  // a second copy the first owner keeps
  mine.Despawn();
  EXPECT_FALSE(mine);
  EXPECT_FALSE(forgotten);
  rt.Step();
  PooledRef<Piece> theirs(SpawnA());
  ASSERT_EQ(theirs.Get(), obj);
  EXPECT_FALSE(forgotten);  // the same object, but another lending
  // The reference belongs to an ended lending, so this does nothing, although the object it once
  // held is alive and in use by the second owner.
  forgotten.Despawn();
  EXPECT_TRUE(obj->gameObject()->activeSelf());
  rt.Step();
  EXPECT_EQ(Queued("piece"), 0u);
  EXPECT_TRUE(theirs);
}

TEST_F(CorePooling, ObjectDestroyedWhileWaitingIsNeverGivenOut) {
  auto* parent = GameObject::Create("Tray");
  Piece* p = SpawnA(parent);
  EXPECT_EQ(p->gameObject()->parent(), parent);
  p->Despawn();  // stays under its last parent
  EXPECT_EQ(p->gameObject()->parent(), parent);
  rt.Step();
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where the raw
  // pointer must not be followed.
  Ref<Piece> old(p);
  // The queued piece still hangs under the tray and is destroyed with it. The pool's queue then
  // holds a dead entry that the next spawn has to pass over.
  DestroyImmediate(parent);
  EXPECT_FALSE(old);
  Piece* fresh = SpawnA();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, p);
  EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
}

TEST_F(CorePooling, ObjectDestroyedInTheReleaseListIsDropped) {
  Piece* p = SpawnA();
  p->Despawn();
  // Here the object dies between its release and the step, so it is dropped while being moved and
  // never reaches the queue.
  DestroyImmediate(p->gameObject());
  rt.Step();
  EXPECT_EQ(Queued("piece"), 0u);
}

TEST_F(CorePooling, TemplatesSharingAKeyShareOnePoolOfTheFirstTemplate) {
  Piece* fromA = SpawnA();
  // The key picks the pool and the pool clones its first template, so asking for PieceB gives an
  // object named PieceA.
  Piece* fromB = ObjectPooler::Spawn(b);
  ASSERT_NE(fromB, nullptr);
  EXPECT_EQ(pooler->dicPooling.size(), 1u);
  EXPECT_EQ(fromB->gameObject()->name(), "PieceA");
  fromA->Despawn();
  rt.Step();
  EXPECT_EQ(ObjectPooler::Spawn(b), fromA);
}

TEST_F(CorePooling, SpawnPlacesAtTheParentsOriginOrAtAPosition) {
  Piece* root = SpawnA();
  EXPECT_EQ(root->gameObject()->parent(), nullptr);
  // The template sits at (5, 5), so the origin shows that the spawn placed the clone.
  EXPECT_EQ(root->transform().position(), Vector3(0, 0, 0));

  Piece* at = ObjectPooler::Spawn(a, Vector3{3, -2, 0}, nullptr);
  EXPECT_EQ(at->transform().position(), Vector3(3, -2, 0));

  auto* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({1, 2, 0});
  // The position is in world space: under a parent at (1, 2) the piece still ends at (4, 4), not
  // at (5, 6).
  Piece* under = ObjectPooler::Spawn(a, Vector3{4, 4, 0}, parent);
  EXPECT_EQ(under->gameObject()->parent(), parent);
  EXPECT_EQ(under->transform().position(), Vector3(4, 4, 0));
  EXPECT_TRUE(under->gameObject()->activeSelf());
}

TEST_F(CorePooling, SpawnKeepsWorldScaleUnderAScaledParent) {
  auto* parent = GameObject::Create("Scaled");
  parent->transform().SetLocalScale({4, 4, 1});
  parent->transform().SetPosition({1, 1, 0});
  // The world scale of 2 is kept by dividing it by the parent's 4, which gives a local scale of
  // 0.5. The position, in contrast, follows the parent's origin.
  Piece* p = ObjectPooler::Spawn(big, parent);
  EXPECT_EQ(p->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(p->transform().position(), Vector3(1, 1, 0));
  EXPECT_FLOAT_EQ(p->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(p->transform().lossyScale().x, 2.0f);
}

TEST_F(CorePooling, ReleaseWithoutAPoolDestroysAndWithoutAPoolerLeavesInactive) {
  auto* go = GameObject::Create("Stray");
  auto* stray = go->AddComponent<Piece>();
  // No pool has this key, so the released object has nowhere to go and is destroyed.
  stray->poolingKey = "nobody";
  Ref<Piece> ref(stray);
  stray->Despawn();
  rt.Step();
  EXPECT_FALSE(ref);

  Piece* p = SpawnA();
  Ref<Piece> kept(p);
  // With the pooler gone, a release can only deactivate the object. It stays alive, which the Ref
  // confirms after the step.
  DestroyImmediate(pooler->gameObject());
  p->Despawn();
  rt.Step();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(CorePooling, ClearingDestroysQueuedObjectsAndDropsPools) {
  Piece* x = SpawnA();
  Piece* y = ObjectPooler::Spawn(big);
  Ref<Piece> rx(x), ry(y);
  x->Despawn();
  y->Despawn();
  rt.Step();
  // Clearing an unknown key changes nothing, so both pools remain.
  pooler->ClearPool("nothing-here");
  EXPECT_EQ(pooler->dicPooling.size(), 2u);
  // Clearing one key destroys only that pool's queued objects; the Big piece lives until ClearAll.
  // The references are checked after a further step in both cases.
  pooler->ClearPool("piece");
  EXPECT_EQ(pooler->dicPooling.count("piece"), 0u);
  rt.Step();
  EXPECT_FALSE(rx);
  EXPECT_TRUE(ry);
  pooler->ClearAll();
  rt.Step();
  EXPECT_FALSE(ry);
  EXPECT_TRUE(pooler->dicPooling.empty());
}

TEST_F(CorePooling, DisablingStopsTweensWithoutCompletingThem) {
  Piece* p = SpawnA();
  bool completed = false;
  Tweens::Move(p->transform(), {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  rt.StepFrames(3);
  p->Despawn();
  Vector3 at = p->transform().position();
  // Two seconds are longer than the tween. Had it only been paused or left running, the piece
  // would have moved or the callback would have run.
  rt.StepFrames(120);
  EXPECT_FALSE(completed);
  EXPECT_EQ(p->transform().position(), at);
}

TEST_F(CorePooling, BadTemplatesAreReportedAndGiveNothing) {
  LogCapture log;
  // The first template builds an object without a Piece and the second is not registered. Both
  // give nullptr and an error that names the path.
  Prefab<Piece> plain{"Test/Plain"}, missing{"Test/Missing"};
  EXPECT_EQ(ObjectPooler::Spawn(plain), nullptr);
  EXPECT_TRUE(log.Contains("Test/Plain"));
  EXPECT_EQ(ObjectPooler::Spawn(missing), nullptr);
  EXPECT_TRUE(log.Contains("Test/Missing"));
  DestroyImmediate(pooler->gameObject());
  EXPECT_EQ(SpawnA(), nullptr);
  EXPECT_TRUE(log.Contains("no pooler"));
}

TEST_F(CorePooling, GameFxReusesOneEmitterPerEffect) {
  // The last argument is the number of particles. None creates no emitter, even with a count of 5.
  pooler->PlayGameFx(EAnimationEffectType::None, {1, 1, 0}, 1.0f, 0.0f, 5);
  EXPECT_TRUE(pooler->dicEffectInUse.empty());

  // A count of 0 still creates the emitter and places it under the pooler, but emits nothing.
  pooler->PlayGameFx(EAnimationEffectType::SpeedUp, {2, 3, 0}, 0.7f, 45.0f, 0);
  ASSERT_EQ(pooler->dicEffectInUse.size(), 1u);
  ParticleEmitter* fx = pooler->dicEffectInUse.at(EAnimationEffectType::SpeedUp).Get();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->gameObject()->parent(), pooler->gameObject());
  EXPECT_EQ(fx->transform().position(), Vector3(2, 3, 0));
  EXPECT_EQ(fx->particleCount(), 0);

  pooler->PlayGameFx(EAnimationEffectType::SpeedUp, {0, 0, 0}, 0.7f, 45.0f, 3);
  ASSERT_EQ(fx->particleCount(), 3);
  EXPECT_FLOAT_EQ(fx->particles()[0].startSize, 0.7f);
  EXPECT_FLOAT_EQ(fx->particles()[0].rotation, 45.0f);
  // The first three particles must outlive this frame for the total below to be 3 + 2 = 5.
  rt.Step();
  pooler->PlayGameFx(EAnimationEffectType::SpeedUp, {0, 0, 0}, 1.0f, 0.0f, 2);
  EXPECT_EQ(fx->particleCount(), 5);  // the first burst still plays in the same emitter
  EXPECT_EQ(pooler->dicEffectInUse.at(EAnimationEffectType::SpeedUp).Get(), fx);
}

}  // namespace

namespace {

// Walks one entry from missing to faulty to valid. Indexing the map creates the entry, and only
// its lifetime is then changed, so the other default values must pass validation as they are.
TEST(CoreFxData, ValidationNamesTheFaultyEffect) {
  DataFx data;
  EXPECT_EQ(DataFx::Validate(data).value_or(""), "dicEffect: no entry for SpeedUp");
  data.dicEffect[EAnimationEffectType::SpeedUp].startLifetime = 0.0f;
  EXPECT_EQ(DataFx::Validate(data).value_or(""), "dicEffect.SpeedUp.startLifetime: must be above 0");
  data.dicEffect[EAnimationEffectType::SpeedUp].startLifetime = 0.5f;
  EXPECT_FALSE(DataFx::Validate(data).has_value());
}

}  // namespace
