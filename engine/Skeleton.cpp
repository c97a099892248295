/*
 * Plays animations on tracks and turns the resulting pose into sprites and meshes.
 * SkeletonInstance::Update advances AnimationState and then moves the following bones; drawing
 * later reads entry times, bones and colours through Pieces and SkinnedMesh, which AppendItems and
 * BakeMesh merge in slot order. The instance, its Skeleton and its AnimationState share one const
 * SkeletonData. Listeners run synchronously inside the playback calls and may change the tracks,
 * so entries are detached first and tracks are looked up again after a callback.
 */
#include "engine/Skeleton.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Sprites.h"
#include "engine/Tween.h"

namespace engine {

// ---- Skeleton ---------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  // Slots and bones are copied in data order, so an index into the data also addresses the copy;
  // Pieces, SkinnedMesh and the parent links rely on this.
  for (const auto& s : data_->slots) slots_.push_back({s, Color::white()});
  for (const auto& b : data_->bones) {
    Bone bone;
    bone.name = b.name;
    bone.parent = b.parent.empty() ? -1 : data_->BoneIndex(b.parent);
    bone.setupPosition = bone.localPosition = {b.x, b.y};
    bones_.push_back(bone);
  }
  // A default skin that the data lacks gives way to the first key in map order; with no skins the
  // name stays empty.
  if (data_->skins.count(data_->defaultSkin)) skin_ = data_->defaultSkin;
  else if (!data_->skins.empty()) skin_ = data_->skins.begin()->first;
}

bool Skeleton::SetSkin(const std::string& name) {
  if (!data_) return false;
  if (!data_->skins.count(name)) {
    Log::ErrorOnce("skin:" + data_->name + ":" + name, "Skeleton '" + data_->name + "' has no skin '" + name + "'");
    return false;
  }
  skin_ = name;
  return true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& s : slots_) s.color = Color::white();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.localPosition = b.setupPosition;
}

void Skeleton::SetSlotsAlpha(float a) {
  for (auto& s : slots_) s.color.a = a;
}

Slot* Skeleton::FindSlot(const std::string& name) {
  for (auto& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

Bone* Skeleton::FindBone(const std::string& name) {
  for (auto& b : bones_)
    if (b.name == name) return &b;
  return nullptr;
}

// Sums offsets up the parent chain; bones carry no rotation or scale. A bone at (1, 2) under a
// parent at (3, 0) under a root at (0, 5) comes out at (4, 7). The guard ends the walk after 64
// ancestors, even if the parents form a cycle.
Vector2 Skeleton::BonePosition(const Bone& b) const {
  Vector2 p = b.localPosition;
  int guard = 0;
  for (int i = b.parent; i >= 0 && guard < 64; i = bones_[i].parent, ++guard) p += bones_[i].localPosition;
  return p;
}

Vector2 Skeleton::BonePosition(const std::string& name) const {
  for (const auto& b : bones_)
    if (b.name == name) return BonePosition(b);
  return {};
}

// ---- TrackEntry / AnimationState ---------------------------------------------

float TrackEntry::AnimationTime() const {
  // With a length of 2 and 5 seconds played, a loop gives 1 and a one-shot gives 2. Zero length
  // returns first because fmod by 0 is NaN.
  if (duration <= 0) return 0;
  if (loop) return std::fmod(trackTime, duration);
  return std::min(trackTime, duration);
}

// Ids come from one counter shared with the event listeners, so RemoveListener can search all four
// lists for a single id.
int AnimationState::Add(std::vector<std::pair<int, Listener>>& list, Listener fn) {
  int id = nextId_++;
  list.emplace_back(id, std::move(fn));
  return id;
}

int AnimationState::AddEventListener(EventListener fn) {
  int id = nextId_++;
  events_.emplace_back(id, std::move(fn));
  return id;
}

// Empties the callback instead of erasing the pair: Fire or FireEvents may be walking the list by
// index, and erasing would shift later listeners under them.
void AnimationState::RemoveListener(int id) {
  auto drop = [id](auto& list) {
    for (auto& p : list)
      if (p.first == id) p.second = nullptr;
  };
  drop(start_);
  drop(complete_);
  drop(end_);
  drop(events_);
}

void AnimationState::Fire(std::vector<std::pair<int, Listener>>& list, TrackEntry& e) {
  size_t n = list.size();  // listeners added while firing wait for the next event
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // A copy is called, since the callback may add a listener and reallocate the list, or remove
    // itself, while it is running.
    auto fn = list[i].second;
    if (fn) fn(e);
  }
}

// Growing reallocates tracks_, so a Track reference must not be kept across a callback that may
// use a higher track.
AnimationState::Track& AnimationState::TrackAt(int i) {
  if (i >= static_cast<int>(tracks_.size())) tracks_.resize(i + 1);
  return tracks_[i];
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) {
  if (track < 0 || track > 15) {
    Log::Error("Animation track out of range: " + std::to_string(track));
    return nullptr;
  }
  const SkeletonAnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    std::string owner = data_ ? data_->name : std::string("(no skeleton)");
    Log::ErrorOnce("anim:" + owner + ":" + name, "Skeleton '" + owner + "' has no animation '" + name + "'");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animationName = name;
  e->trackIndex = track;
  e->loop = loop;
  e->duration = a->duration;
  return e;
}

void AnimationState::Start(TrackEntry& e) {
  if (e.started) return;
  e.started = true;
  Fire(start_, e);
}

// Callers take the entry off its track first, so an end callback that asks for the current entry
// doesn't get the finished one.
void AnimationState::Finish(const std::shared_ptr<TrackEntry>& e) {
  if (!e) return;
  if (e->End) e->End(*e);
  Fire(end_, *e);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  // The old entry and queue move into locals and the new entry becomes current before a callback
  // runs; the locals keep the old ones alive while they finish.
  auto old = t.current;
  auto oldQueue = std::move(t.queue);
  t.queue.clear();
  t.current = e;
  Finish(old);
  // Queued entries that never started still get their end event.
  for (auto& q : oldQueue) Finish(q);
  // An end callback may have replaced or cleared the new entry; it must not be announced as
  // started then.
  if (TrackAt(track).current == e) Start(*e);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  // An empty track has no predecessor to measure against, so here the delay is a countdown that
  // Update runs.
  if (!t.current) {
    t.current = e;
    e->delay = std::max(0.0f, delay);
    e->waiting = e->delay > 0;
    if (!e->waiting) Start(*e);
    return e;
  }
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  // A looping predecessor of length 2 at track time 5 ends its current loop at 2 * (1 + 2) = 6, so
  // a delay of -0.5 becomes 5.5. A one-shot past its length uses its track time instead, which
  // makes the new entry due on the next update.
  if (delay <= 0) {
    if (last.duration > 0) {
      float end = last.loop ? last.duration * (1.0f + std::floor(last.trackTime / last.duration))
                            : std::max(last.duration, last.trackTime);
      delay = std::max(0.0f, end + delay);
    } else {
      delay = last.trackTime;
    }
  }
  e->delay = delay;
  t.queue.push_back(e);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  // Detached before the end callbacks, so an animation that one of them sets on this track
  // survives the clearing.
  auto cur = std::move(tracks_[track].current);
  auto queue = std::move(tracks_[track].queue);
  tracks_[track].current.reset();
  tracks_[track].queue.clear();
  Finish(cur);
  for (auto& q : queue) Finish(q);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

// The count rises before the callbacks, so IsComplete already holds inside them.
void AnimationState::FireComplete(TrackEntry& e) {
  ++e.completions;
  if (e.Complete) {
    auto fn = e.Complete;  // the callback may replace itself
    fn(e);
  }
  Fire(complete_, e);
}

// Reports the events between two track times. The lower bound is exclusive except at the start of
// a loop, so an event on the boundary between two updates fires once. For a loop of length 1 going
// from 0.8 to 1.3, the passes are (0.8, 1.0] and [0, 0.3].
void AnimationState::FireEvents(TrackEntry& e, float from, float to) {
  const SkeletonAnimationData* a = data_ ? data_->FindAnimation(e.animationName) : nullptr;
  if (!a || a->events.empty() || events_.empty()) return;
  auto fireRange = [&](float lo, float hi, bool includeLo) {
    // Matches fire in data order, not sorted by time.
    for (const auto& ev : a->events) {
      bool in = (includeLo ? ev.time >= lo : ev.time > lo) && ev.time <= hi;
      if (!in) continue;
      size_t n = events_.size();
      for (size_t i = 0; i < n && i < events_.size(); ++i) {
        auto fn = events_[i].second;
        if (fn) fn(e, ev.name);
      }
    }
  };
  if (e.duration <= 0) {
    if (from <= 0) fireRange(0, 0, true);
    return;
  }
  // walk loop by loop
  float lo = from;
  bool first = from <= 0;
  while (lo < to) {
    float cycleStart = e.loop ? e.duration * std::floor(lo / e.duration) : 0;
    float cycleEnd = cycleStart + e.duration;
    float hi = std::min(to, cycleEnd);
    // A one-shot's track time keeps growing after its end, where no events are left.
    if (!e.loop && lo >= e.duration) break;
    fireRange(lo - cycleStart, std::min(hi - cycleStart, e.duration), first || lo == cycleStart);
    first = false;
    if (!e.loop) break;
    lo = cycleEnd;
  }
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  for (int ti = 0; ti < static_cast<int>(tracks_.size()); ++ti) {
    float dt = delta;
    // One update can run through several queued entries; the cap leaves the rest of a long chain
    // to the next update.
    for (int guard = 0; guard < 16; ++guard) {
      // The shared copy keeps the entry alive while callbacks replace or clear it.
      auto cur = tracks_[ti].current;
      if (!cur) break;
      if (cur->waiting) {
        // A wait of 0.2 met by a step of 0.5 leaves -0.3, so the entry starts with the remaining
        // 0.3 seconds.
        cur->delay -= dt;
        if (cur->delay > 0) break;
        dt = -cur->delay;
        cur->delay = 0;
        cur->waiting = false;
        Start(*cur);
        if (tracks_[ti].current != cur) break;
      }
      float prev = cur->trackTime;
      cur->trackTime += dt * cur->timeScale;
      FireEvents(*cur, prev, cur->trackTime);
      bool completed;
      // Loop numbers are compared, not counted, so a step across several loop ends reports one
      // completion. A zero-length entry completes on its first update, and again on later ones if
      // it loops.
      if (cur->duration <= 0) completed = cur->completions == 0 || cur->loop;
      else if (cur->loop) completed = std::floor(cur->trackTime / cur->duration) > std::floor(prev / cur->duration);
      else completed = prev < cur->duration && cur->trackTime >= cur->duration;
      if (completed) FireComplete(*cur);
      // Looked up after the callbacks because they may have grown tracks_. A replacement they set
      // gets no time until the next update.
      Track& t = tracks_[ti];
      if (t.current != cur || t.queue.empty()) break;
      auto next = t.queue.front();
      // For a queued entry the delay is a mark on the predecessor's track time, not a countdown.
      if (cur->trackTime < next->delay) break;
      float carry = cur->trackTime - next->delay;
      t.queue.erase(t.queue.begin());
      t.current = next;
      next->delay = 0;
      Finish(cur);
      if (tracks_[ti].current != next) break;
      Start(*next);
      if (tracks_[ti].current != next) break;
      // Dividing by the new entry's scale cancels the multiplication on the next pass: a carry of
      // 0.3 at scale 2 gives a dt of 0.15 and a track time of 0.3.
      dt = carry / std::max(next->timeScale, 1e-6f);
      // Even with no time carried over, a zero-length entry goes round once more so that it can
      // complete in this update.
      if (dt <= 0 && next->duration > 0) break;
    }
  }
}

// ---- SkeletonInstance ----------------------------------------------------------

SkeletonInstance::SkeletonInstance(std::shared_ptr<const SkeletonData> data)
    : data_(data), skeleton_(data), state_(data) {}

void SkeletonInstance::Update(float delta) {
  if (!data_) return;
  state_.Update(delta);
  // Following bones take the pose of the highest track whose animation sets them.
  for (auto& b : skeleton_.bones()) {
    if (b.mode != BoneMode::Follow) continue;
    // Starting from setup returns a bone that no animation sets to its setup position. Higher
    // tracks overwrite the value outright; nothing is blended.
    Vector2 pos = b.setupPosition;
    for (int ti = 0; ti < state_.trackCount(); ++ti) {
      auto e = state_.GetCurrent(ti);
      if (!e) continue;
      const auto* a = data_->FindAnimation(e->animationName);
      if (!a) continue;
      auto it = a->bones.find(b.name);
      if (it != a->bones.end()) pos = {it->second.x, it->second.y};
    }
    b.localPosition = pos;
  }
}

namespace {
// Gathers the motions acting on the root or on one slot. Offsets and rotations add up while scales
// and alphas multiply, so motions from several tracks combine, and the initial values change
// nothing.
struct MotionPose {
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  // `t` is seconds and drives the periodic kinds; `p` is progress from 0 to 1 and drives the
  // one-way kinds such as pop and fadeout. Squash with amplitude 0.1 at the sine's peak gives y
  // 1.1 and x 0.9. An unknown type leaves the pose unchanged.
  void Apply(const SkeletonMotionData& m, float t, float p) {
    const float w = 2.0f * mathf::PI * m.frequency * t;
    const float s = std::sin(w);
    const std::string& k = m.type;
    if (k == "bob") offset.y += m.amplitude * s;
    else if (k == "shake") offset.x += m.amplitude * s;
    else if (k == "squash") { scale.y *= 1.0f + m.amplitude * s; scale.x *= 1.0f - m.amplitude * s; }
    else if (k == "talk") scale.y *= 1.0f + m.amplitude * std::fabs(s);
    else if (k == "sway") rotation += m.amplitude * s;
    else if (k == "blink") { if (std::fmod(t * m.frequency, 1.0f) > 0.9f) scale.y *= 0.1f; }
    else if (k == "pop") { float v = EaseValue(Ease::OutBack, p); scale = scale * v; }
    else if (k == "shrink") { float v = 1.0f - EaseValue(Ease::InBack, p); scale = scale * v; }
    else if (k == "fadein") alpha *= p;
    else if (k == "fadeout") alpha *= 1.0f - p;
    else if (k == "slidein") offset.x += m.amplitude * (1.0f - EaseValue(Ease::OutCubic, p));
    else if (k == "slideout") offset.x += m.amplitude * EaseValue(Ease::InCubic, p);
    else if (k == "flip") scale.x *= std::cos(mathf::PI * EaseValue(Ease::InOutSine, p));
  }
  Matrix4 Matrix(Vector2 around) const {
    // Read from right to left: `around` moves to the origin, scale and rotation apply there, then
    // it moves back with the offset added. The point itself shifts by no more than the offset.
    return Matrix4::TRS({around.x + offset.x, around.y + offset.y, 0}, {0, 0, rotation}, {scale.x, scale.y, 1}) *
           Matrix4::TRS({-around.x, -around.y, 0}, {}, {1, 1, 1});
  }
};
}  // namespace

namespace {
struct SlotPose {
  const std::string* slot;  // in the skeleton's data
  MotionPose pose;
};
}  // namespace

// Builds the sprites of the current pose in slot order, which AppendItems and BakeMesh need for
// their single forward pass. The next call overwrites the result.
const std::vector<SkeletonInstance::Piece>& SkeletonInstance::Pieces() const {
  std::vector<Piece>& out = pieces_;
  out.clear();
  if (!data_) return out;
  auto skinIt = data_->skins.find(skeleton_.skinName());
  if (skinIt == data_->skins.end()) return out;
  // motion of every playing animation
  MotionPose root;
  thread_local std::vector<SlotPose> slotPose;  // scratch, kept
  slotPose.clear();
  for (int ti = 0; ti < state_.trackCount(); ++ti) {
    auto e = state_.GetCurrent(ti);
    if (!e || e->waiting) continue;
    const auto* a = data_->FindAnimation(e->animationName);
    if (!a) continue;
    float t = e->AnimationTime();
    // A zero-length animation counts as finished, so a fadein shows fully and a fadeout hides.
    // Progress is taken before `t` switches to track time, so it restarts with each loop while the
    // waves run on.
    float p = e->duration > 0 ? std::clamp(t / e->duration, 0.0f, 1.0f) : 1.0f;
    if (e->loop && e->duration > 0) t = e->trackTime;  // continuous waves across loops
    for (const auto& m : a->motion) {
      if (m.slot.empty()) {
        root.Apply(m, t, p);
        continue;
      }
      auto it = std::find_if(slotPose.begin(), slotPose.end(), [&](auto& sp) { return *sp.slot == m.slot; });
      if (it == slotPose.end()) {
        slotPose.push_back({&m.slot, MotionPose{}});
        it = slotPose.end() - 1;
      }
      it->pose.Apply(m, t, p);
    }
  }
  // Root motion turns and scales about the skeleton's origin, slot motion about the attachment's
  // centre.
  Matrix4 rootM = root.Matrix({0, 0});
  const Skeleton& sk = skeleton_;
  for (size_t si = 0; si < data_->slots.size(); ++si) {
    const std::string& slot = data_->slots[si];
    if (SlotHasMesh(static_cast<int>(si))) continue;  // the mesh shows this slot's picture
    for (const auto& att : skinIt->second) {
      if (att.slot != slot) continue;
      Vector2 centre{att.x, att.y};
      if (!att.bone.empty()) centre += sk.BonePosition(att.bone);
      Matrix4 local = rootM;
      auto it = std::find_if(slotPose.begin(), slotPose.end(), [&](auto& sp) { return *sp.slot == slot; });
      float a = root.alpha;
      if (it != slotPose.end()) {
        local = local * it->pose.Matrix(centre);
        a *= it->pose.alpha;
      }
      local = local * Matrix4::TRS({centre.x, centre.y, 0}, {0, 0, att.rotation}, {1, 1, 1});
      // Alphas multiply like the colours: slot 0.5, skeleton 0.8 and motion 0.5 give 0.2.
      Color c = sk.slots()[si].color;
      Color k = sk.color;
      out.push_back({&att.sprite, local, {att.width, att.height}, {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a * a},
                     static_cast<int>(si)});
    }
  }
  return out;
}

bool SkeletonInstance::SlotHasMesh(int slot) const {
  for (const auto& m : data_->skinned)
    if (m.slot == slot) return true;
  return false;
}

// Blends bone positions by weight. A vertex set up at x 5 between bones at 4 and 8 has offsets 1
// and -3; with equal weights and the second bone moved to 10, it lands on (5 + 7) / 2 = 6.
MeshData SkeletonInstance::SkinnedMesh(const SkinnedMeshData& sm) const {
  MeshData m;
  const auto& bones = skeleton_.bones();
  std::vector<Vector2> bonePos(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) bonePos[i] = skeleton_.BonePosition(bones[i]);
  for (const auto& v : sm.vertices) {
    Vector2 p;
    for (const auto& inf : v.influences) p += (bonePos[static_cast<size_t>(inf.bone)] + inf.offset) * inf.weight;
    m.vertices.push_back(Vector3(p));
    m.uvs.push_back(v.uv);
  }
  m.triangles = sm.triangles;
  // The skin's picture for the slot replaces the mesh's own; among several attachments in the slot
  // the last one counts.
  std::string sprite = sm.sprite;
  Color col = skeleton_.color;
  const Color sc = skeleton_.slots()[static_cast<size_t>(sm.slot)].color;
  col = {col.r * sc.r, col.g * sc.g, col.b * sc.b, col.a * sc.a};
  auto skinIt = data_->skins.find(skeleton_.skinName());
  if (skinIt != data_->skins.end())
    for (const auto& att : skinIt->second)
      if (data_->SlotIndex(att.slot) == sm.slot) sprite = att.sprite;
  m.colors.assign(m.vertices.size(), col);
  m.sections.push_back({sprite, 0, static_cast<int>(m.triangles.size())});
  return m;
}

// Merges sprites and meshes in one pass: `next` just moves forward, which works because the pieces
// are sorted by slot. `base` has to run before the other fields are set, as it may assign the
// whole item.
template <typename Base>
void SkeletonInstance::AppendItems(Base base, const Matrix4& toWorld, DrawItemSink& out) const {
  if (!data_) return;
  const auto& pieces = Pieces();
  size_t next = 0;
  for (int slot = 0; slot < static_cast<int>(data_->slots.size()); ++slot) {
    for (; next < pieces.size() && pieces[next].slot == slot; ++next) {
      const Piece& p = pieces[next];
      DrawItem& d = out.Add();
      base(d);
      d.kind = DrawKind::Sprite;
      d.sprite = *p.sprite;
      d.transform = toWorld * p.local;
      d.size = p.size;
      d.pivot = {0.5f, 0.5f};
      d.color = p.color;
    }
    for (const auto& sm : data_->skinned) {
      if (sm.slot != slot) continue;
      DrawItem& d = out.Add();
      base(d);
      d.kind = DrawKind::Mesh;
      d.transform = toWorld;
      d.mesh = std::make_shared<const MeshData>(SkinnedMesh(sm));
      // The tint is already in the mesh's vertex colours, so the item stays white.
      d.color = Color::white();
    }
  }
}

void SkeletonInstance::AppendDrawItems(const DrawItem& base, const Matrix4& toWorld, std::vector<DrawItem>& out) const {
  DrawItemSink sink(out);
  AppendItems([&base](DrawItem& d) { d = base; }, toWorld, sink);
}

void SkeletonInstance::AppendDrawItems(const Renderer& renderer, const Matrix4& toWorld, DrawItemSink& out) const {
  AppendItems([&renderer](DrawItem& d) { RendererAccess::FillBase(renderer, d); }, toWorld, out);
}

// Walks the slots as AppendItems does, but stays in skeleton space and writes a sprite as a quad
// with its tint in the vertex colours.
MeshData SkeletonInstance::BakeMesh() const {
  MeshData out;
  if (!data_) return out;
  bool first = true;
  auto add = [&](const MeshData& q) {
    out = first ? q : Mesh::Combine(out, q, {0, 0, 0});
    first = false;
  };
  const auto& pieces = Pieces();
  size_t next = 0;
  for (int slot = 0; slot < static_cast<int>(data_->slots.size()); ++slot) {
    for (; next < pieces.size() && pieces[next].slot == slot; ++next) {
      const Piece& p = pieces[next];
      MeshData q;
      Vector2 h = p.size / 2.0f;
      // Corners run in the same order as the uvs below, starting at minimum x and y; the two
      // triangles share the diagonal from 0 to 2.
      Vector3 corners[4] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
      for (auto& c : corners) q.vertices.push_back(p.local.MultiplyPoint(c));
      q.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      q.colors.assign(4, p.color);
      q.triangles = {0, 1, 2, 0, 2, 3};
      q.sections.push_back({*p.sprite, 0, 6});
      add(q);
    }
    for (const auto& sm : data_->skinned)
      if (sm.slot == slot) add(SkinnedMesh(sm));
  }
  return out;
}

}  // namespace engine
