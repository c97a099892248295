#pragma once
// The skeleton stand-in's pose and playback, without a scene object:
//  - Skeleton: the current skin, colour, slot colours and bones (setup
//    positions from data; a bone either follows the playing animation's pose
//    or is driven by code);
//  - AnimationState: tracks of animations set or queued with a loop flag,
//    advanced by Update(dt), with start / complete / end / event callbacks.
// Completion: a looping entry completes at the end of every loop; a one-shot
// at its duration, after which it holds its last pose until replaced. A
// queued entry starts once its predecessor's track time reaches its delay
// (delay <= 0: the end of the predecessor's current loop, plus the delay);
// the time past that point carries into it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/SkeletonData.h"

namespace engine {

enum class BoneMode { Follow, Override };

struct Bone {
  std::string name;
  int parent = -1;
  Vector2 setupPosition;
  Vector2 localPosition;  // relative to the parent bone (root: the skeleton's origin)
  BoneMode mode = BoneMode::Follow;
};

struct Slot {
  std::string name;
  Color color{1, 1, 1, 1};
};

class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }

  // Unknown skin names log once and keep the current skin.
  bool SetSkin(const std::string& name);
  const std::string& skinName() const { return skin_; }
  void SetSlotsToSetupPose();  // slot colours back to white
  void SetBonesToSetupPose();  // every bone at its setup position
  void SetToSetupPose() { SetBonesToSetupPose(); SetSlotsToSetupPose(); }

  Color color{1, 1, 1, 1};
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Sets every slot's alpha (fades attachments with the skeleton).
  void SetSlotsAlpha(float a);

  Slot* FindSlot(const std::string& name);
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(const std::string& name);
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  // Position in skeleton space (parents' offsets added).
  Vector2 BonePosition(const Bone& b) const;
  Vector2 BonePosition(const std::string& name) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_;
  std::vector<Slot> slots_;
  std::vector<Bone> bones_;
};

class AnimationState;

struct TrackEntry {
  std::string animationName;
  int trackIndex = 0;
  bool loop = false;
  float duration = 0;      // the animation's length
  float trackTime = 0;     // seconds played (loops keep counting)
  float delay = 0;         // wait, in the predecessor's track time (or before starting on an empty track)
  float timeScale = 1;
  int completions = 0;
  std::function<void(TrackEntry&)> Complete;  // this entry's own callback
  std::function<void(TrackEntry&)> End;
  // Time within the animation: wraps for loops, holds at the end for one-shots.
  float AnimationTime() const;
  bool IsComplete() const { return completions > 0; }

 private:
  friend class AnimationState;
  friend class SkeletonInstance;
  bool started = false;
  bool waiting = false;  // on an empty track, counting its delay down
  float lastEventTime = -1;
};

class AnimationState {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const std::string& eventName)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
  void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

  // Unknown animations log once and give null (nothing changes).
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  void Update(float delta);

  float timeScale = 1;

  int AddStartListener(Listener fn) { return Add(start_, std::move(fn)); }
  int AddCompleteListener(Listener fn) { return Add(complete_, std::move(fn)); }
  int AddEndListener(Listener fn) { return Add(end_, std::move(fn)); }
  int AddEventListener(EventListener fn);
  void RemoveListener(int id);

  int trackCount() const { return static_cast<int>(tracks_.size()); }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  int Add(std::vector<std::pair<int, Listener>>& list, Listener fn);
  std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
  Track& TrackAt(int i);
  void Start(TrackEntry& e);
  void Finish(const std::shared_ptr<TrackEntry>& e);
  void FireComplete(TrackEntry& e);
  void FireEvents(TrackEntry& e, float from, float to);
  void Fire(std::vector<std::pair<int, Listener>>& list, TrackEntry& e);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<std::pair<int, Listener>> start_, complete_, end_;
  std::vector<std::pair<int, EventListener>> events_;
  int nextId_ = 1;
};

class Renderer;

// A skeleton with its animation state and how it is drawn, slot by slot in
// draw order: each attachment of the skin as a sprite (slot colour x skeleton
// colour), moved by the playing animations' procedural motion; a slot with a
// skinned mesh (or the outline's fan) as that mesh posed by the bones, with
// the skin's picture for the slot.
class SkeletonInstance {
 public:
  SkeletonInstance() = default;
  explicit SkeletonInstance(std::shared_ptr<const SkeletonData> data);
  bool valid() const { return data_ != nullptr; }
  const SkeletonData* data() const { return data_.get(); }
  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  // Advances the animations and moves the following bones to their pose.
  void Update(float delta);
  // Appends the drawn pieces; `base` gives layer, order, space and name.
  void AppendDrawItems(const DrawItem& base, const Matrix4& toWorld, std::vector<DrawItem>& out) const;
  // The same with the renderer's base item filled into each slot.
  void AppendDrawItems(const Renderer& renderer, const Matrix4& toWorld, DrawItemSink& out) const;
  // The current pose as one mesh (textured sections per attachment).
  MeshData BakeMesh() const;
  // Every bone to one mode (Follow: back under the animations' poses).
  void SetBonesMode(BoneMode mode) {
    for (auto& b : skeleton_.bones()) b.mode = mode;
  }

 private:
  struct Piece {
    const std::string* sprite;  // the attachment's, in data_
    Matrix4 local;  // skeleton space
    Vector2 size;
    Color color;
    int slot = 0;
  };
  // The pose's pieces, into a kept vector (a steady frame allocates nothing).
  const std::vector<Piece>& Pieces() const;
  bool SlotHasMesh(int slot) const;
  MeshData SkinnedMesh(const SkinnedMeshData& mesh) const;
  template <typename Base>
  void AppendItems(Base base, const Matrix4& toWorld, DrawItemSink& out) const;

  std::shared_ptr<const SkeletonData> data_;
  Skeleton skeleton_;
  AnimationState state_;
  mutable std::vector<Piece> pieces_;
};

}  // namespace engine
