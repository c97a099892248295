#pragma once
// Authored data of a skeleton stand-in, read from
// assets/data/skeletons/<name>.json: bones with setup positions, slots in
// draw order, skins (each a list of sprite attachments on slots), and
// animations with their lengths, a light procedural motion, bone poses and
// named events.
//
// Skinned meshes: a mesh attachment whose vertices follow bones. Each vertex
// has a setup position and texture coordinates and is bound to one or more
// bones with weights (normalised when read); drawn, it sits at the weighted
// sum of (bone position + its setup offset from that bone), so moving the
// bones bends the picture. A skin's sprite attachment on the mesh's slot
// gives the mesh its picture (else the mesh's own `sprite`) and is not drawn
// as a sprite. An outline (a ring of bones) is the short form of a triangle
// fan: a centre vertex bound evenly to every ring bone and `segments` rim
// vertices per ring gap, each bound to the gap's two bones by how far along
// the gap it lies, so shapes that code pushes bone by bone (rolled dough)
// keep a round rim. Texture coordinates map the setup pose's bounds onto the
// picture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Math.h"

namespace engine {

struct SkeletonBoneData {
  std::string name;
  std::string parent;  // empty: the root
  float x = 0, y = 0;
  JSON_RECORD_DECL(SkeletonBoneData)
};

struct SkeletonAttachmentData {
  std::string slot;
  std::string sprite;
  float x = 0, y = 0;           // centre of the sprite in skeleton units
  float width = 1, height = 1;
  float rotation = 0;           // degrees
  std::string bone;             // follows this bone when set
  JSON_RECORD_DECL(SkeletonAttachmentData)
};

// Procedural motion while an animation plays: bob, squash, sway, shake, talk,
// blink, pop, shrink, fadein, fadeout, slidein, slideout, flip.
struct SkeletonMotionData {
  std::string type;
  std::string slot;  // empty: the whole skeleton
  float amplitude = 0.05f;
  float frequency = 1.0f;  // cycles per second
  JSON_RECORD_DECL(SkeletonMotionData)
};

struct SkeletonEventData {
  float time = 0;
  std::string name;
  JSON_RECORD_DECL(SkeletonEventData)
};

struct SkeletonBonePose {
  float x = 0, y = 0;
  JSON_RECORD_DECL(SkeletonBonePose)
};

struct SkeletonAnimationData {
  float duration = 1.0f;
  std::vector<SkeletonMotionData> motion;
  std::map<std::string, SkeletonBonePose> bones;  // pose held while it plays
  std::vector<SkeletonEventData> events;
};
void from_json(const Json& j, SkeletonAnimationData& a);

struct SkeletonOutlineData {
  std::vector<std::string> bones;  // ring order, counter-clockwise
  std::string slot;                // the slot whose attachment sprite covers the ring
  int segments = 1;                // rim vertices per gap between two ring bones
  JSON_RECORD_DECL(SkeletonOutlineData)
};

struct SkeletonBoneWeightData {
  std::string bone;
  float weight = 1;
  JSON_RECORD_DECL(SkeletonBoneWeightData)
};

struct SkeletonMeshVertexData {
  float x = 0, y = 0;  // setup position, skeleton space
  float u = 0, v = 0;  // texture coordinates, (0, 0) bottom left
  std::vector<SkeletonBoneWeightData> bones;
  JSON_RECORD_DECL(SkeletonMeshVertexData)
};

struct SkeletonMeshData {
  std::string slot;
  std::string sprite;
  std::vector<SkeletonMeshVertexData> vertices;
  std::vector<int> triangles;
  JSON_RECORD_DECL(SkeletonMeshData)
};

// A skinned mesh ready to pose (bone indices and offsets resolved when read).
struct SkinnedMeshData {
  struct Influence {
    int bone = 0;
    float weight = 1;
    Vector2 offset;  // setup vertex minus the bone's setup position
  };
  struct Vertex {
    std::vector<Influence> influences;
    Vector2 uv;
  };
  int slot = 0;
  std::string sprite;
  std::vector<Vertex> vertices;
  std::vector<int> triangles;
};

struct SkeletonData {
  std::string name;  // file name, set on load
  std::vector<SkeletonBoneData> bones;
  std::vector<std::string> slots;
  std::string defaultSkin = "default";
  std::map<std::string, std::vector<SkeletonAttachmentData>> skins;
  std::map<std::string, SkeletonAnimationData> animations;
  SkeletonOutlineData outline;
  std::vector<SkeletonMeshData> meshes;
  // The meshes and the outline's fan, resolved (filled by Parse).
  std::vector<SkinnedMeshData> skinned;

  // Setup position of a bone in skeleton space (parents' offsets added).
  Vector2 SetupPosition(int boneIndex) const;

  const SkeletonAnimationData* FindAnimation(const std::string& n) const;
  int BoneIndex(const std::string& n) const;
  int SlotIndex(const std::string& n) const;

  // Reads and checks assets/data/skeletons/<name>.json (cached). A missing or
  // malformed file logs an error naming the file and field, and gives null.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  // Parses and checks JSON text; throws JsonError naming what is wrong.
  static SkeletonData Parse(const std::string& text, const std::string& name);
  static void ClearCache();
  // Forgets the cached entries nothing else holds; returns how many.
  static size_t UnloadUnused();
  static size_t CachedCount();
};
void from_json(const Json& j, SkeletonData& d);

}  // namespace engine
