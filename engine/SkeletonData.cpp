/*
 * Loads skeleton data from JSON, checks it and caches it by name. Load reads the file and hands
 * its text to Parse, which fills the records through the from_json functions, checks the
 * references between them, and then turns the meshes and the optional outline into skinned meshes
 * with bone indices. Bad input raises JsonError with the path of the field; Load catches it, logs
 * it and returns null. Finished records are shared as const, so instances using them can outlive
 * their cache entry.
 */
#include "engine/SkeletonData.h"
#include "engine/Services.h"

#include <cmath>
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
  // A missing key leaves the map as it was; a present one replaces its whole content.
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
  json_detail::ReadMember(j, "meshes", d.meshes);
}

// The same sum as Skeleton::BonePosition, but following parent names in the data. An unknown
// parent gives index -1, which ends the walk, and the guard ends it after 64 bones.
Vector2 SkeletonData::SetupPosition(int boneIndex) const {
  Vector2 p;
  int guard = 0;
  for (int i = boneIndex; i >= 0 && i < static_cast<int>(bones.size()) && guard < 64; ++guard) {
    p += Vector2{bones[i].x, bones[i].y};
    i = bones[i].parent.empty() ? -1 : BoneIndex(bones[i].parent);
  }
  return p;
}

namespace {

// The outline's ring as a triangle fan: vertex 0 the centre, then the rim in
// ring order (each ring bone's own vertex, then the gap's inner ones).
SkeletonMeshData OutlineFan(const SkeletonData& d) {
  // Parse has already checked for at least 3 known bones and 1 to 64 segments, so the divisions by
  // n and seg are defined. Four bones with 3 segments give 12 rim vertices, 13 in all, and 12
  // triangles.
  const auto& ol = d.outline;
  const int n = static_cast<int>(ol.bones.size());
  const int seg = ol.segments;
  std::vector<Vector2> ring;
  for (const auto& b : ol.bones) ring.push_back(d.SetupPosition(d.BoneIndex(b)));
  Vector2 centre;
  for (auto p : ring) centre += p;
  centre = centre / static_cast<float>(n);
  SkeletonMeshData m;
  m.slot = ol.slot;
  SkeletonMeshVertexData c;
  c.x = centre.x;
  c.y = centre.y;
  // Equal weights make the centre follow the average movement of the ring.
  for (const auto& b : ol.bones) c.bones.push_back({b, 1.0f / static_cast<float>(n)});
  m.vertices.push_back(c);
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const Vector2 a = ring[i] - centre, b = ring[j] - centre;
    const float aa = std::atan2(a.y, a.x);
    // atan2 jumps from pi to -pi, so the second angle is raised until it lies ahead: 170 and -170
    // degrees become 170 and 190, a gap of 20 and not -340.
    float ab = std::atan2(b.y, b.x);
    while (ab <= aa) ab += 2.0f * mathf::PI;  // counter-clockwise gap
    for (int k = 0; k < seg; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(seg);
      SkeletonMeshVertexData v;
      if (k == 0) {
        v.x = ring[i].x;
        v.y = ring[i].y;
        v.bones.push_back({ol.bones[i], 1.0f});
      } else {
        // Angle and radius are interpolated separately, which rounds the rim instead of cutting
        // straight across. A third of the way along, the vertex takes 2/3 of its weight from the
        // first bone and 1/3 from the next.
        const float ang = aa + (ab - aa) * t;
        const float r = a.Magnitude() + (b.Magnitude() - a.Magnitude()) * t;
        v.x = centre.x + std::cos(ang) * r;
        v.y = centre.y + std::sin(ang) * r;
        v.bones.push_back({ol.bones[i], 1.0f - t});
        v.bones.push_back({ol.bones[j], t});
      }
      m.vertices.push_back(v);
    }
  }
  const int rim = n * seg;
  for (int i = 0; i < rim; ++i) {
    m.triangles.push_back(0);
    m.triangles.push_back(1 + i);
    // The modulo closes the last triangle on vertex 1.
    m.triangles.push_back(1 + (i + 1) % rim);
  }
  // texture coordinates: the setup bounds onto the picture
  float minX = m.vertices[1].x, maxX = minX, minY = m.vertices[1].y, maxY = minY;
  for (const auto& v : m.vertices) {
    minX = std::min(minX, v.x); maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y); maxY = std::max(maxY, v.y);
  }
  // The lower limit keeps a flat outline from dividing by zero.
  const float w = std::max(maxX - minX, 1e-4f), h = std::max(maxY - minY, 1e-4f);
  for (auto& v : m.vertices) {
    v.u = (v.x - minX) / w;
    v.v = (v.y - minY) / h;
  }
  return m;
}

// Turns one mesh into its drawable form: names become indices and weights are scaled to add up to
// 1. It throws at the first bad field, with `at` as the start of the reported path. The generated
// outline passes through the same checks.
SkinnedMeshData Resolve(const SkeletonData& d, const SkeletonMeshData& m, const std::string& at) {
  SkinnedMeshData out;
  out.slot = d.SlotIndex(m.slot);
  if (out.slot < 0) throw JsonError(at + ".slot", "unknown slot '" + m.slot + "'");
  out.sprite = m.sprite;
  const int nv = static_cast<int>(m.vertices.size());
  if (nv < 3) throw JsonError(at + ".vertices", "a mesh needs at least 3 vertices");
  if (m.triangles.empty() || m.triangles.size() % 3 != 0)
    throw JsonError(at + ".triangles", "expected a non-empty list of index triples");
  for (size_t i = 0; i < m.triangles.size(); ++i)
    if (m.triangles[i] < 0 || m.triangles[i] >= nv)
      throw JsonError(at + ".triangles[" + std::to_string(i) + "]", "index out of range");
  for (int i = 0; i < nv; ++i) {
    const auto& v = m.vertices[i];
    const std::string vat = at + ".vertices[" + std::to_string(i) + "]";
    if (v.bones.empty()) throw JsonError(vat + ".bones", "a vertex needs at least one bone");
    float total = 0;
    SkinnedMeshData::Vertex sv;
    sv.uv = {v.u, v.v};
    for (size_t k = 0; k < v.bones.size(); ++k) {
      const int b = d.BoneIndex(v.bones[k].bone);
      if (b < 0) throw JsonError(vat + ".bones[" + std::to_string(k) + "].bone", "unknown bone '" + v.bones[k].bone + "'");
      // The negated comparison makes NaN fail too.
      if (!(v.bones[k].weight >= 0.0f))
        throw JsonError(vat + ".bones[" + std::to_string(k) + "].weight", "must be 0 or more");
      total += v.bones[k].weight;
      // The offset is measured from the bone's setup position, so with the bones at setup the
      // weighted sum in SkinnedMesh gives back the original vertex.
      sv.influences.push_back({b, v.bones[k].weight, Vector2{v.x, v.y} - d.SetupPosition(b)});
    }
    if (!(total > 0.0f)) throw JsonError(vat + ".bones", "the weights add up to 0");
    // Weights 2 and 6 become 0.25 and 0.75; the check above rules out a zero total.
    for (auto& inf : sv.influences) inf.weight /= total;
    out.vertices.push_back(std::move(sv));
  }
  out.triangles = m.triangles;
  return out;
}

}  // namespace

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& n) const {
  auto it = animations.find(n);
  return it == animations.end() ? nullptr : &it->second;
}

// The first match counts if names repeat, and -1 means not found.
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
  // A parent must come earlier in the list, which rules out cycles and a bone being its own
  // parent. Bones are checked first because the mesh steps below add up setup positions along
  // these links.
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
  if (d.outline.segments < 1 || d.outline.segments > 64)
    throw JsonError("outline.segments", "must be 1 to 64");
  // Resolved last, once the bones and the outline's size and segment count are known to be valid.
  // The outline's mesh goes after the listed ones.
  for (size_t i = 0; i < d.meshes.size(); ++i)
    d.skinned.push_back(Resolve(d, d.meshes[i], "meshes[" + std::to_string(i) + "]"));
  if (!d.outline.bones.empty()) d.skinned.push_back(Resolve(d, OutlineFan(d), "outline"));
  return d;
}

// Failures are cached as null, so a bad name is logged on its first load and later calls return
// null without reading the file again until the cache is cleared.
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

// Instances hold their own shared pointers, so clearing takes no data away from them; the next
// Load reads the file again and makes a separate record.
void SkeletonData::ClearCache() { Cache().clear(); }

size_t SkeletonData::UnloadUnused() {
  // A count of 1 means that the cache is the sole owner.
  return std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t SkeletonData::CachedCount() { return Cache().size(); }

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(SkeletonBoneData, name, parent, x, y)
JSON_RECORD_DEFINE(SkeletonAttachmentData, slot, sprite, x, y, width, height, rotation, bone)
JSON_RECORD_DEFINE(SkeletonMotionData, type, slot, amplitude, frequency)
JSON_RECORD_DEFINE(SkeletonEventData, time, name)
JSON_RECORD_DEFINE(SkeletonBonePose, x, y)
JSON_RECORD_DEFINE(SkeletonOutlineData, bones, slot, segments)
JSON_RECORD_DEFINE(SkeletonBoneWeightData, bone, weight)
JSON_RECORD_DEFINE(SkeletonMeshVertexData, x, y, u, v, bones)
JSON_RECORD_DEFINE(SkeletonMeshData, slot, sprite, vertices, triangles)

}  // namespace engine
