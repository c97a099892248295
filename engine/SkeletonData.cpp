#include "engine/SkeletonData.h"
#include "engine/Services.h"

#include <fstream>
#include <sstream>

#include "engine/AssetPath.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct SkeletonCache {
  std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
};
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  return Services::Current().Get<SkeletonCache>().skeletons;
}
// String-keyed maps whose errors name the key.
template <typename V>
void ReadMap(const Json& j, const char* name, std::map<std::string, V>& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (!it->is_object()) throw JsonError(name, "expected an object");
  out.clear();
  for (auto m = it->begin(); m != it->end(); ++m) {
    V v{};
    json_detail::ReadAt(m.value(), std::string(name) + "." + m.key(), v);
    out[m.key()] = std::move(v);
  }
}
}  // namespace

void from_json(const Json& j, SkeletonAnimationData& a) {
  if (!j.is_object()) throw JsonError("", "expected an object");
  json_detail::ReadMember(j, "duration", a.duration);
  json_detail::ReadMember(j, "motion", a.motion);
  ReadMap(j, "bones", a.bones);
  json_detail::ReadMember(j, "events", a.events);
}

void from_json(const Json& j, SkeletonData& d) {
  if (!j.is_object()) throw JsonError("", "expected an object");
  json_detail::ReadMember(j, "bones", d.bones);
  json_detail::ReadMember(j, "slots", d.slots);
  json_detail::ReadMember(j, "defaultSkin", d.defaultSkin);
  ReadMap(j, "skins", d.skins);
  ReadMap(j, "animations", d.animations);
  json_detail::ReadMember(j, "outline", d.outline);
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& n) const {
  auto it = animations.find(n);
  return it == animations.end() ? nullptr : &it->second;
}

int SkeletonData::BoneIndex(const std::string& n) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == n) return static_cast<int>(i);
  return -1;
}

int SkeletonData::SlotIndex(const std::string& n) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == n) return static_cast<int>(i);
  return -1;
}

SkeletonData SkeletonData::Parse(const std::string& text, const std::string& name) {
  SkeletonData d;
  FromJsonText(text, d);
  d.name = name;
  for (size_t i = 0; i < d.bones.size(); ++i) {
    const auto& b = d.bones[i];
    std::string at = "bones[" + std::to_string(i) + "]";
    if (b.name.empty()) throw JsonError(at + ".name", "a bone needs a name");
    if (!b.parent.empty()) {
      int p = d.BoneIndex(b.parent);
      if (p < 0 || p >= static_cast<int>(i))
        throw JsonError(at + ".parent", "parent '" + b.parent + "' must be a bone listed before it");
    }
  }
  for (const auto& [skin, atts] : d.skins)
    for (size_t i = 0; i < atts.size(); ++i) {
      std::string at = "skins." + skin + "[" + std::to_string(i) + "]";
      if (d.SlotIndex(atts[i].slot) < 0) throw JsonError(at + ".slot", "unknown slot '" + atts[i].slot + "'");
      if (!atts[i].bone.empty() && d.BoneIndex(atts[i].bone) < 0)
        throw JsonError(at + ".bone", "unknown bone '" + atts[i].bone + "'");
    }
  for (const auto& [anim, a] : d.animations) {
    if (!(a.duration >= 0.0f)) throw JsonError("animations." + anim + ".duration", "must be 0 or more");
    for (const auto& [bone, pose] : a.bones)
      if (d.BoneIndex(bone) < 0) throw JsonError("animations." + anim + ".bones." + bone, "unknown bone");
  }
  for (size_t i = 0; i < d.outline.bones.size(); ++i)
    if (d.BoneIndex(d.outline.bones[i]) < 0)
      throw JsonError("outline.bones[" + std::to_string(i) + "]", "unknown bone '" + d.outline.bones[i] + "'");
  if (!d.outline.bones.empty() && d.outline.bones.size() < 3)
    throw JsonError("outline.bones", "an outline needs at least 3 bones");
  return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string path = AssetPath("data/skeletons/" + name + ".json");
  std::shared_ptr<const SkeletonData> out;
  if (path.empty()) {
    Log::Error("Skeleton name is not a safe asset name: '" + name + "'");
  } else if (std::ifstream f(path, std::ios::binary); !f) {
    Log::Error("Missing skeleton data " + path);
  } else {
    std::stringstream ss;
    ss << f.rdbuf();
    try {
      out = std::make_shared<const SkeletonData>(Parse(ss.str(), name));
    } catch (const JsonError& e) {
      Log::Error("Malformed skeleton data " + path + ": " + e.what());
    }
  }
  cache[name] = out;
  return out;
}

void SkeletonData::ClearCache() { Cache().clear(); }

size_t SkeletonData::UnloadUnused() {
  return std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t SkeletonData::CachedCount() { return Cache().size(); }

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(SkeletonBoneData, name, parent, x, y)
JSON_RECORD_DEFINE(SkeletonAttachmentData, slot, sprite, x, y, width, height, rotation, bone)
JSON_RECORD_DEFINE(SkeletonMotionData, type, slot, amplitude, frequency)
JSON_RECORD_DEFINE(SkeletonEventData, time, name)
JSON_RECORD_DEFINE(SkeletonBonePose, x, y)
JSON_RECORD_DEFINE(SkeletonOutlineData, bones, slot)

}  // namespace engine
