/*
 * Drives skeletons built from small JSON texts through animation tracks, bone poses and drawing
 * output, then repeats the main paths on a component in a booted headless runtime. The track tests
 * advance a SkeletonInstance by hand and compare the callbacks and track times with values worked
 * out from the durations in the data. The pose tests read bone positions, draw items and baked
 * meshes from the same instance, so a change to a bone or slot can be followed to the vertices or
 * colours. Malformed data must fail in the parser, with a message that gives the path to the
 * field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/RenderWorld.h"
#include "engine/SkeletonAnimation.h"

using namespace engine;

namespace {

// Shared by most track and pose tests, whose numbers follow from it: "appear" lasts 0.5 s with an
// event at 0.25, "idle" loops each second, "talk" takes 0.3 s and "reach" has no length but poses
// the head. The hat hangs on the head, which makes it the check for inherited positions.
const char* kData = R"({
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 0, "y": 2},
            {"name": "hat", "parent": "head", "x": 0.5, "y": 0.5}],
  "slots": ["body", "face"],
  "skins": {
    "default": [{"slot": "body", "sprite": "customers/bear", "width": 2, "height": 3},
                {"slot": "face", "sprite": "fx/circle", "bone": "head", "width": 1, "height": 1}],
    "plain": [{"slot": "body", "sprite": "kitchen/plate", "width": 2, "height": 1}]
  },
  "animations": {
    "appear": {"duration": 0.5, "events": [{"time": 0.25, "name": "step"}]},
    "idle": {"duration": 1.0, "motion": [{"type": "bob", "amplitude": 0.1, "frequency": 1}]},
    "talk": {"duration": 0.3},
    "reach": {"duration": 0.0, "bones": {"head": {"x": 1, "y": 3}}}
  }
})";

std::shared_ptr<const SkeletonData> Data() {
  return std::make_shared<const SkeletonData>(SkeletonData::Parse(kData, "test"));
}

// Writes the callbacks of one state as text lines in the order they arrive, so a test can compare
// a whole sequence at once. The listeners capture `this`, so the recorder must stay in place while
// the state can still call them. Only what happens after Attach is recorded.
struct Recorder {
  std::vector<std::string> lines;
  void Attach(AnimationState& s) {
    s.AddStartListener([this](TrackEntry& e) { lines.push_back("start " + e.animationName); });
    s.AddCompleteListener([this](TrackEntry& e) { lines.push_back("complete " + e.animationName); });
    s.AddEndListener([this](TrackEntry& e) { lines.push_back("end " + e.animationName); });
    s.AddEventListener([this](TrackEntry&, const std::string& n) { lines.push_back("event " + n); });
  }
};

TEST(SkeletonState, OneShotCompletesOnceAtItsDuration) {
  SkeletonInstance sk(Data());
  Recorder r;
  r.Attach(sk.state());
  auto e = sk.state().SetAnimation(0, "appear", false);
  ASSERT_TRUE(e);
  // The start callback runs inside SetAnimation, before any Update.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"start appear"}));
  sk.Update(0.2f);
  EXPECT_FALSE(e->IsComplete());
  sk.Update(0.2f);  // 0.4: the event at 0.25 fired, not complete yet
  EXPECT_EQ(r.lines.back(), "event step");
  sk.Update(0.1f);  // 0.5: complete
  EXPECT_TRUE(e->IsComplete());
  EXPECT_EQ(r.lines.back(), "complete appear");
  sk.Update(1.0f);  // holds; no second completion
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "complete appear"), 1);
  // A finished one-shot with nothing queued stays current, and its animation time is held at the
  // duration although 1.5 s have passed.
  EXPECT_EQ(sk.state().GetCurrent(0), e);
  EXPECT_FLOAT_EQ(e->AnimationTime(), 0.5f);
}

TEST(SkeletonState, LoopCompletesEveryLoop) {
  SkeletonInstance sk(Data());
  int completes = 0;
  sk.state().AddCompleteListener([&](TrackEntry&) { ++completes; });
  auto e = sk.state().SetAnimation(0, "idle", true);
  // 181 steps of 1/60 s make about 3.017 s: three ends of the 1 s loop are passed, and one step's
  // worth is left in the fourth. The extra step keeps rounding in the summed floats from leaving
  // the third end just out of reach.
  for (int i = 0; i < 60 * 3 + 1; ++i) sk.Update(1.0f / 60.0f);  // a little past 3 s
  EXPECT_EQ(completes, 3);
  EXPECT_NEAR(e->AnimationTime(), 1.0f / 60.0f, 1e-3f);
}

TEST(SkeletonState, QueuedAnimationStartsWhenTheOneShotEndsAndTimeCarries) {
  SkeletonInstance sk(Data());
  Recorder r;
  r.Attach(sk.state());
  sk.state().SetAnimation(0, "appear", false);
  // A delay of 0 means "when the one before is done", and is resolved at once to 0.5, the duration
  // of "appear".
  auto idle = sk.state().AddAnimation(0, "idle", true, 0);
  EXPECT_FLOAT_EQ(idle->delay, 0.5f);
  sk.Update(0.4f);
  EXPECT_EQ(sk.state().GetCurrent(0)->animationName, "appear");
  sk.Update(0.3f);  // 0.7: appear completed at 0.5, idle has played 0.2
  EXPECT_EQ(sk.state().GetCurrent(0), idle);
  // The update crossed the change at 0.5 and ended at 0.7. The remaining 0.2 s goes to the new
  // entry, so no time is lost at the join, whatever the frame length.
  EXPECT_NEAR(idle->trackTime, 0.2f, 1e-5f);
  // The order matters to listeners: the old entry completes and ends before the next one starts.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"start appear", "event step", "complete appear", "end appear",
                                               "start idle"}));
}

TEST(SkeletonState, QueueAfterALoopWaitsForTheEndOfTheCurrentLoop) {
  SkeletonInstance sk(Data());
  auto idle = sk.state().SetAnimation(0, "idle", true);
  sk.Update(1.3f);
  auto talk = sk.state().AddAnimation(0, "talk", false, 0);
  // The loop is 1.3 s in, so its current pass ends at 2.0, and that is the delay counted on its
  // track time. The updates below reach 1.9, still idle, and then 2.1, when talk has taken over.
  EXPECT_FLOAT_EQ(talk->delay, 2.0f);
  sk.Update(0.6f);
  EXPECT_EQ(sk.state().GetCurrent(0), idle);
  sk.Update(0.2f);
  EXPECT_EQ(sk.state().GetCurrent(0), talk);
  // a positive delay counts on the predecessor's track time
  auto again = sk.state().AddAnimation(0, "appear", false, 0.2f);
  // Talk already has 0.1 s of track time from the last update. This step brings it to 0.15, short
  // of the 0.2 delay, and the next to 0.25, past it. The switch comes before talk's own end at
  // 0.3.
  sk.Update(0.05f);
  EXPECT_EQ(sk.state().GetCurrent(0), talk);
  sk.Update(0.1f);
  EXPECT_EQ(sk.state().GetCurrent(0), again);
}

TEST(SkeletonState, SetAnimationInterruptsWithoutCompletingAndDropsTheQueue) {
  SkeletonInstance sk(Data());
  Recorder r;
  sk.state().SetAnimation(0, "appear", false);
  sk.state().AddAnimation(0, "idle", true);
  // Attached only now, so the start of "appear" is not in the list and the lines below come from
  // the interrupt alone.
  r.Attach(sk.state());
  sk.state().SetAnimation(0, "talk", false);
  // The queued idle gets an end callback although it never started, so code that pairs start with
  // end must allow for an end on its own. No "complete" is reported for the interrupted one-shot.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"end appear", "end idle", "start talk"}));
  sk.Update(0.3f);
  EXPECT_EQ(r.lines.back(), "complete talk");
}

TEST(SkeletonState, CompletionCallbackMayStartAnotherAnimation) {
  // The customer's pattern: one-shot, then in its completion start the next one-shot.
  SkeletonInstance sk(Data());
  std::vector<std::string> seen;
  AnimationState& st = sk.state();
  st.AddCompleteListener([&](TrackEntry& e) {
    seen.push_back(e.animationName);
    // This changes the track from inside Update, while the state is still dealing with the entry
    // that completed. The new animation must win over the idle that was due at the same moment.
    if (e.animationName == "appear") st.SetAnimation(0, "talk", false);
  });
  st.SetAnimation(0, "appear", false);
  st.AddAnimation(0, "idle", true);
  sk.Update(0.5f);
  EXPECT_EQ(st.GetCurrent(0)->animationName, "talk");  // the queued idle went with the interrupt
  // Talk needs 0.3 s from its start at 0.5. Its completion does not match the condition in the
  // listener, so the chain stops there.
  sk.Update(0.3f);
  EXPECT_EQ(seen, (std::vector<std::string>{"appear", "talk"}));
}

TEST(SkeletonState, EntryCallbackAndEmptyTrackDelay) {
  SkeletonInstance sk(Data());
  int done = 0;
  auto e = sk.state().AddAnimation(1, "talk", false, 0.5f);  // empty track: waits 0.5 s first
  // A callback set on the entry itself is called for that entry only, unlike the listeners on the
  // state.
  e->Complete = [&](TrackEntry&) { ++done; };
  sk.Update(0.4f);
  // While the delay on the empty track runs, the entry's own time stays at zero. The wait does not
  // count as playing.
  EXPECT_FLOAT_EQ(e->trackTime, 0.0f);
  sk.Update(0.4f);  // started at 0.5, played 0.3 = its length
  EXPECT_EQ(done, 1);
}

TEST(SkeletonState, ZeroLengthAnimationCompletesOnTheNextUpdate) {
  SkeletonInstance sk(Data());
  int done = 0;
  sk.state().AddCompleteListener([&](TrackEntry&) { ++done; });
  sk.state().SetAnimation(0, "reach", false);
  // Completion is left to Update even when there is nothing to play, so the caller can still
  // attach callbacks after SetAnimation returns. A step of zero seconds is enough to bring it, and
  // it comes once.
  EXPECT_EQ(done, 0);
  sk.Update(0.0f);
  EXPECT_EQ(done, 1);
  sk.Update(0.1f);
  EXPECT_EQ(done, 1);
}

TEST(SkeletonState, UnknownAnimationAndSkinLogOnceAndChangeNothing) {
  LogCapture cap;
  // Messages logged once are remembered beyond a single test, so the memory is cleared to make the
  // count below independent of what ran before.
  Log::ResetOnce();
  SkeletonInstance sk(Data());
  auto idle = sk.state().SetAnimation(0, "idle", true);
  EXPECT_EQ(sk.state().SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(sk.state().AddAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(sk.state().GetCurrent(0), idle);
  EXPECT_FALSE(sk.skeleton().SetSkin("gold"));
  EXPECT_EQ(sk.skeleton().skinName(), "default");
  // Three failed calls give two errors: both requests for "dance" share one, and the skin "gold"
  // has its own.
  EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(sk.skeleton().SetSkin("plain"));
  EXPECT_EQ(sk.skeleton().skinName(), "plain");
}

TEST(SkeletonState, ClearTracksEndsEverything) {
  SkeletonInstance sk(Data());
  Recorder r;
  sk.state().SetAnimation(0, "idle", true);
  sk.state().SetAnimation(1, "talk", false);
  r.Attach(sk.state());
  sk.state().ClearTracks();
  // Tracks end in order of their index, each with an end and no completion.
  EXPECT_EQ(r.lines, (std::vector<std::string>{"end idle", "end talk"}));
  EXPECT_EQ(sk.state().GetCurrent(0), nullptr);
  // With the tracks empty, a further second brings no callbacks.
  sk.Update(1.0f);
  EXPECT_EQ(r.lines.size(), 2u);
}

TEST(SkeletonPose, BonesFollowAnimationPosesOrCode) {
  SkeletonInstance sk(Data());
  Skeleton& s = sk.skeleton();
  // The setup pose adds up along the parents: head (0, 2) plus the hat's (0.5, 0.5).
  EXPECT_EQ(s.BonePosition("hat"), (Vector2{0.5f, 2.5f}));
  sk.state().SetAnimation(0, "reach", false);
  // An update of zero length is enough to apply the pose. "reach" moves only the head to (1, 3),
  // and the hat follows to (1.5, 3.5) through its parent.
  sk.Update(0);
  EXPECT_EQ(s.BonePosition("head"), (Vector2{1, 3}));
  EXPECT_EQ(s.BonePosition("hat"), (Vector2{1.5f, 3.5f}));
  Bone* head = s.FindBone("head");
  // In Override mode the position set by code stays through the updates, whatever the animation
  // does.
  head->mode = BoneMode::Override;
  head->localPosition = {-1, 0};
  sk.state().SetAnimation(0, "idle", true);
  sk.Update(0.1f);
  EXPECT_EQ(s.BonePosition("head"), (Vector2{-1, 0}));
  head->mode = BoneMode::Follow;
  sk.Update(0.1f);
  // Back in Follow mode the head returns to its setup position, since "idle" has no pose for it.
  // Neither the overridden value nor the earlier "reach" pose lingers.
  EXPECT_EQ(s.BonePosition("head"), (Vector2{0, 2}));
}

TEST(SkeletonPose, ColoursAndSlotColoursReachTheDrawItems) {
  SkeletonInstance sk(Data());
  sk.skeleton().color = {1, 1, 1, 0.5f};
  sk.skeleton().FindSlot("face")->color = {1, 0, 0, 1};
  std::vector<DrawItem> items;
  sk.AppendDrawItems(DrawItem{}, Matrix4{}, items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].sprite, "customers/bear");
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  // The slot's red and the skeleton's half alpha are multiplied: (1, 0, 0, 1) by (1, 1, 1, 0.5).
  EXPECT_EQ(items[1].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(items[1].transform.MultiplyPoint({0, 0, 0}).y, 2.0f);  // on the head bone
  // Puts the slot colours back, but the skeleton's own alpha of 0.5 remains. With the slots at
  // 0.25 the result is 0.5 × 0.25 = 0.125.
  sk.skeleton().SetSlotsToSetupPose();
  sk.skeleton().SetSlotsAlpha(0.25f);
  // AppendDrawItems adds to the vector, so the items of the first call must go before the indexes
  // can be used again.
  items.clear();
  sk.AppendDrawItems(DrawItem{}, Matrix4{}, items);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.125f);
}

TEST(SkeletonPose, IdleMotionMovesTheDrawing) {
  SkeletonInstance sk(Data());
  sk.state().SetAnimation(0, "idle", true);
  std::vector<float> ys;
  for (int i = 0; i < 4; ++i) {
    std::vector<DrawItem> items;
    // Sampled before the update, so the four values belong to 0, 0.25, 0.5 and 0.75 s. A bob of
    // amplitude 0.1 at one cycle per second is at rest, at its top, at the middle and at its
    // bottom there.
    sk.AppendDrawItems(DrawItem{}, Matrix4{}, items);
    ys.push_back(items[0].transform.MultiplyPoint({0, 0, 0}).y);
    sk.Update(0.25f);
  }
  EXPECT_NEAR(ys[0], 0.0f, 1e-5f);
  EXPECT_NEAR(ys[1], 0.1f, 1e-5f);
  EXPECT_NEAR(ys[3], -0.1f, 1e-5f);
}

TEST(SkeletonPose, BakedMeshHasOneTexturedSectionPerAttachment) {
  SkeletonInstance sk(Data());
  MeshData m = sk.BakeMesh();
  ASSERT_EQ(m.sections.size(), 2u);
  EXPECT_EQ(m.sections[0].sprite, "customers/bear");
  // Each of the two attachments is a quad with four vertices of its own. The first one is the
  // body, 2 wide and 3 high around its centre, which puts its first corner at (-1, -1.5).
  EXPECT_EQ(m.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(m.vertices[0].x, -1.0f);
  EXPECT_FLOAT_EQ(m.vertices[0].y, -1.5f);
}

// A square of four ring bones around a root, its fan rim cut into two per gap.
const char* kFan = R"({
  "bones": [{"name": "root"}, {"name": "e", "parent": "root", "x": 1, "y": 0},
            {"name": "n", "parent": "root", "x": 0, "y": 1}, {"name": "w", "parent": "root", "x": -1, "y": 0},
            {"name": "s", "parent": "root", "x": 0, "y": -1}],
  "slots": ["dough"],
  "skins": {"default": [{"slot": "dough", "sprite": "fx/circle"}], "baked": [{"slot": "dough", "sprite": "kitchen/plate"}]},
  "outline": {"bones": ["e", "n", "w", "s"], "slot": "dough", "segments": 2}
})";

TEST(SkeletonPose, AnOutlineIsATriangleFanSkinnedToItsRing) {
  SkeletonInstance sk(std::make_shared<const SkeletonData>(SkeletonData::Parse(kFan, "fan")));
  MeshData m = sk.BakeMesh();
  // Vertex 0 is the centre and the rim follows from index 1: e is 1, n is 3, w is 5 and s is 7,
  // with the in-between vertices at the even indexes. Eight rim vertices give eight triangles, the
  // last of which closes the circle.
  ASSERT_EQ(m.vertices.size(), 9u) << "the centre and two rim vertices per gap";
  ASSERT_EQ(m.triangles.size(), 8u * 3u);
  EXPECT_EQ(m.sections.at(0).sprite, "fx/circle") << "the skin gives the picture";
  EXPECT_FLOAT_EQ(m.vertices[1].x, 1.0f);
  // between e and n, half way round the arc: on the setup circle
  EXPECT_NEAR(m.vertices[2].x, std::cos(mathf::PI / 4), 1e-5f);
  // The vertex lies on the arc at 45 degrees, about (0.707, 0.707), and not on the straight line
  // from e to n, whose middle would be (0.5, 0.5).
  EXPECT_NEAR(m.vertices[2].y, std::sin(mathf::PI / 4), 1e-5f);
  EXPECT_NEAR(m.uvs[0].x, 0.5f, 1e-5f);
  EXPECT_NEAR(m.uvs[1].x, 1.0f, 1e-5f) << "the setup bounds map onto the picture";

  // pushing e out by one moves its own vertex by one and the gap's vertex by half
  sk.skeleton().FindBone("e")->localPosition = {2, 0};
  m = sk.BakeMesh();
  EXPECT_FLOAT_EQ(m.vertices[1].x, 2.0f);
  EXPECT_NEAR(m.vertices[2].x, std::cos(mathf::PI / 4) + 0.5f, 1e-5f);
  // Vertex 8 sits between s and e, so the ring wraps round: it takes half of e's move just as
  // vertex 2 does.
  EXPECT_NEAR(m.vertices[8].x, std::cos(mathf::PI / 4) + 0.5f, 1e-5f) << "the last gap closes on e";
  // Moving one of four ring bones by 1 shifts the centre by a quarter.
  EXPECT_NEAR(m.vertices[0].x, 0.25f, 1e-5f) << "the centre follows the ring evenly";
  EXPECT_NEAR(m.uvs[1].x, 1.0f, 1e-5f) << "texture coordinates stay on the setup pose";
  sk.skeleton().SetSkin("baked");
  // For an outline the skin decides only the sprite. The shape still comes from the ring bones.
  EXPECT_EQ(sk.BakeMesh().sections.at(0).sprite, "kitchen/plate");
}

TEST(SkeletonPose, AMeshVertexSitsAtTheWeightedBonesPlusItsOffsets) {
  const char* text = R"({
    "bones": [{"name": "a", "x": 0, "y": 0}, {"name": "b", "x": 4, "y": 0}],
    "slots": ["s"],
    "meshes": [{"slot": "s", "sprite": "fx/circle", "triangles": [0, 1, 2], "vertices": [
      {"x": 0, "y": 1, "bones": [{"bone": "a"}]},
      {"x": 4, "y": 1, "bones": [{"bone": "b"}]},
      {"x": 2, "y": 2, "u": 0.5, "v": 1, "bones": [{"bone": "a", "weight": 3}, {"bone": "b", "weight": 1}]}]}]
  })";
  SkeletonInstance sk(std::make_shared<const SkeletonData>(SkeletonData::Parse(text, "mesh")));
  // Raises b by 2 from its setup position and leaves a where it was. Vertex 1 hangs on b alone and
  // goes from 1 to 3. Vertex 2 has a quarter of its weight on b, so it goes from 2 to 2 + 2 × 1/4
  // = 2.5, and its x does not change.
  sk.skeleton().FindBone("b")->localPosition = {4, 2};
  const MeshData m = sk.BakeMesh();
  ASSERT_EQ(m.vertices.size(), 3u);
  EXPECT_EQ(m.sections.at(0).sprite, "fx/circle") << "no skin attachment: the mesh's own picture";
  EXPECT_FLOAT_EQ(m.vertices[1].y, 3.0f);
  EXPECT_FLOAT_EQ(m.vertices[2].x, 2.0f);
  EXPECT_FLOAT_EQ(m.vertices[2].y, 2.5f) << "weights 3 : 1 (normalised) of the bones' moves";
  EXPECT_EQ(m.uvs[2], (Vector2{0.5f, 1.0f}));
}

// Each case breaks one rule of the format: unknown bone or slot names, a negative or non-numeric
// duration, no segments, a triangle index equal to the vertex count, or weights that add up to
// zero. The last case also has a vertex without bones, but the first bad vertex is the one
// reported.
TEST(SkeletonDataFile, MalformedDataNamesTheField) {
  struct Case { const char* text; const char* where; };
  const Case cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent"},
      {R"({"slots": ["s"], "skins": {"x": [{"slot": "t"}]}})", "skins.x[0].slot"},
      {R"({"animations": {"a": {"duration": -1}}})", "animations.a.duration"},
      {R"({"animations": {"a": {"duration": "long"}}})", "animations.a.duration"},
      {R"({"outline": {"bones": ["q"]}})", "outline.bones[0]"},
      {R"({"bones": [{"name": "a"}, {"name": "b"}, {"name": "c"}], "slots": ["s"],
           "outline": {"bones": ["a", "b", "c"], "slot": "s", "segments": 0}})", "outline.segments"},
      {R"({"bones": [{"name": "a"}], "slots": ["s"], "meshes": [{"slot": "s", "triangles": [0, 1, 2],
           "vertices": [{"bones": [{"bone": "a"}]}, {"bones": [{"bone": "a"}]}, {"bones": [{"bone": "z"}]}]}]})",
       "meshes[0].vertices[2].bones[0].bone"},
      {R"({"bones": [{"name": "a"}], "slots": ["s"], "meshes": [{"slot": "s", "triangles": [0, 1, 3],
           "vertices": [{"bones": [{"bone": "a"}]}, {"bones": [{"bone": "a"}]}, {"bones": [{"bone": "a"}]}]}]})",
       "meshes[0].triangles[2]"},
      {R"({"bones": [{"name": "a"}], "slots": ["s"], "meshes": [{"slot": "s", "triangles": [0, 1, 2],
           "vertices": [{"bones": [{"bone": "a", "weight": 0}]}, {"bones": [{"bone": "a"}]}, {"bones": []}]}]})",
       "meshes[0].vertices[0].bones"},
  };
  for (const auto& c : cases) {
    try {
      SkeletonData::Parse(c.text, "bad");
      // Reached only when Parse accepts the text. An exception of another type would not be caught
      // here and would fail the test by itself.
      ADD_FAILURE() << c.text;
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << "got: " << e.what();
    }
  }
}

class SkeletonComponent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene has to be registered before Boot can start it. It is empty, so whatever is in the
    // draw list was put there by the test.
    runner.runtime().RegisterScene("Empty", [](Scene&) {});
    runner.Boot("Empty");
  }
  HeadlessRunner runner;
};

TEST_F(SkeletonComponent, AuthoredCustomerPlaysOnGameTime) {
  auto* go = GameObject::Create("customer");
  auto* sa = go->AddComponent<SkeletonAnimation>("customers/bear");
  ASSERT_TRUE(sa->valid());
  std::vector<std::pair<std::string, long long>> done;
  sa->state().AddCompleteListener([&](TrackEntry& e) { done.push_back({e.animationName, Time::frameCount()}); });
  long long startFrame = Time::frameCount();
  // The fixture steps 60 frames per second. 35 frames leave "appear" just short of its end, and
  // the next one completes it and brings in the queued idle.
  sa->state().SetAnimation(0, "appear", false);  // 0.6 s = 36 frames
  sa->state().AddAnimation(0, "idle", true);
  runner.Step(35);
  EXPECT_TRUE(done.empty());
  runner.Step(1);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], (std::pair<std::string, long long>{"appear", startFrame + 36}));
  EXPECT_EQ(sa->state().GetCurrent(0)->animationName, "idle");
  // Frames still run at time scale 0 but game time stands still, so 600 of them add no completion.
  // The scale is set back before the drawing checks.
  Time::SetTimeScale(0);
  runner.Step(600);
  EXPECT_EQ(done.size(), 1u);  // paused: idle never loops
  Time::SetTimeScale(1);
  EXPECT_FALSE(BuildDrawList().world.empty());
  Vector3 emoji = sa->GetBonePosition("emoji");
  go->transform().SetPosition({10, 0, 0});
  // The bone position is given in world space: moving the object by 10 moves it by 10 without
  // another step.
  EXPECT_FLOAT_EQ(sa->GetBonePosition("emoji").x, emoji.x + 10);
}

TEST_F(SkeletonComponent, DoughBonesDriveTheOutlineMesh) {
  auto* sa = GameObject::Create("dough")->AddComponent<SkeletonAnimation>("props/dough");
  ASSERT_TRUE(sa->valid());
  sa->state().SetAnimation(0, "max", false);
  runner.Step(1);
  EXPECT_NEAR(sa->GetBonePosition("b0").x, 2.2f, 1e-5f);
  sa->state().SetAnimation(0, "min", false);
  // Animation poses reach the bones during a frame, so each change is read after one step.
  runner.Step(1);
  EXPECT_NEAR(sa->GetBonePosition("b0").x, 0.6f, 1e-5f);
  sa->SetBonePosition("b0", {1.0f, 0, 0});
  runner.Step(1);
  EXPECT_NEAR(sa->GetBonePosition("b0").x, 1.0f, 1e-5f);  // override mode keeps it
  DrawList l = BuildDrawList();
  ASSERT_EQ(l.world.size(), 1u);
  EXPECT_EQ(l.world[0].kind, DrawKind::Mesh);
  EXPECT_EQ(l.world[0].mesh->vertices.size(), 9u);
  // Vertex 1 is the rim vertex of the first ring bone. It shows that the position set through the
  // component reached the mesh that is drawn, not just the bone.
  EXPECT_FLOAT_EQ(l.world[0].mesh->vertices[1].x, 1.0f);
  EXPECT_EQ(l.world[0].mesh->sections[0].sprite, "fx/circle");
}

TEST_F(SkeletonComponent, MissingDataLogsAndDrawsNothing) {
  LogCapture cap;
  auto* sa = GameObject::Create("x")->AddComponent<SkeletonAnimation>("customers/nobody");
  EXPECT_FALSE(sa->valid());
  EXPECT_TRUE(cap.Contains("Missing skeleton data"));
  // The state exists even without data, so callers may use it without checking valid() first. An
  // animation name is simply not found and gives null.
  EXPECT_EQ(sa->state().SetAnimation(0, "idle", true), nullptr);
  runner.Step(2);
  EXPECT_TRUE(BuildDrawList().world.empty());
}

}  // namespace
