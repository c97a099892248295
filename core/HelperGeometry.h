#pragma once
// 2D geometry of the game's helper class: angles and directions, arc masks,
// texture copies, point tests, segment intersections, grid cells, rounded
// block outlines and meshes built from outlines.
//
// Part of the Helper namespace (core/Helper.h holds the rest of it).
// Conventions: angles in degrees, counter-clockwise from +x (a "bearing" is
// clockwise from +y); vectors shorter than 0.00001 normalise to zero; halves
// round to even.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Texture.h"
#include "engine/VectorInt.h"

namespace engine {
class GameObject;
}

namespace Helper {
inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

// ---- angles and directions
// Angle of the direction (x and y) in [0, 360), at most 0.01 above the exact value; zero gives 0.
float Get2DAngle(engine::Vector3 dir);
// Bearing of the direction in [0, 360), truncated to two decimals.
float getAngle(engine::Vector3 dir);
float getAngle(float x, float y);
// Whole turns added or taken until the angle lies in [0, 360].
float Get360Angle(float angle);
// Whole turns added or taken until the angle lies in [-180, 180].
float Get180Anlge(float angle);
// The angle equal to a (mod 360) in (b - 360, b].
float NormalizeAngleTo(float a, float b);
// Middle of the counter-clockwise arc from start to end; may exceed 360.
float GetAngleCenter(float angleStart, float angleEnd);
// Whether angle lies on the counter-clockwise arc from start to end (bounds included).
bool IsAngleInRange(float angle, float start, float end);
float Sin(float angle);
float Cos(float angle);
engine::Vector2 GetDirectionFromAngle(float angle);
engine::Vector2 GetPositionFromAngle(engine::Vector2 startPos, float angle, float distance);
// pos turned by angle about the origin.
engine::Vector2 RotatePos(engine::Vector2 pos, float angle);
// A unit direction scattered at random within angle around the base (the base itself when angle is 0).
engine::Vector2 GetRecoilDirection(engine::Vector2 baseDirection, float angle);
// -1 or 1 at random.
int RandomDirection();
// A unit vector perpendicular to line with y >= 0; zero for zero.
engine::Vector2 GetPerpendicular2D(engine::Vector2 line);
// point mirrored across the line through a and b (through a when they coincide).
engine::Vector2 GetReflect(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);
// |A - B| with A = a + (a.n)n, B = b + (b.n)n, n the normal of dir.
float GetDistanceOnVector(engine::Vector2 a, engine::Vector2 b, engine::Vector2 dir);

// ---- textures and sprites (none in gives none out, with an error line)
std::shared_ptr<engine::Texture2D> CoppyTexture(const std::shared_ptr<engine::Texture2D>& tex);
std::shared_ptr<engine::Sprite> CoppySprite(const std::shared_ptr<engine::Sprite>& sprite);
// 512 x 512 mask, opaque white on the counter-clockwise arc from start to end around the centre.
std::shared_ptr<engine::Texture2D> GenerateArcTriangleTexture(float angleStart, float angleEnd);
std::shared_ptr<engine::Sprite> GenerateArcleSprite(float angleStart, float angleEnd);
inline constexpr int kArcTextureSize = 512;
// Editor-only; does nothing in the game.
void SaveAssetEditor(engine::GameObject* go);

// ---- point tests
// Same side of all three edges (a point on an edge counts for one winding only).
bool IsPointInTriangle(engine::Vector2 p, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
bool IsPointInMesh(engine::Vector2 point, const engine::MeshData& mesh);
// The mesh placed at position and turned by rotation degrees.
bool IsPointInPolygon(engine::Vector2 point, const engine::MeshData& mesh, engine::Vector2 position,
                      float rotation);
engine::Vector2 GetClosestPointOnRect(engine::Rect rect, engine::Vector2 point);
// Whether a 2D collider covers the point, through the registered collider query (none: false).
bool RayCastUnit(engine::Vector3 pos);
using ColliderQuery = std::function<bool(engine::Vector2)>;
void SetColliderQuery(ColliderQuery query);
// Whether the layer's bit (low five bits of layer) is set in mask.
bool Contains(int mask, int layer);

// ---- intersections (both ends of both segments count)
std::optional<engine::Vector2> IntersectionPoint(engine::Vector2 start1, engine::Vector2 end1,
                                                 engine::Vector2 start2, engine::Vector2 end2);
// intersection is set to the point, or to zero when there is none.
bool AreSegmentsIntersecting(engine::Vector2 start1, engine::Vector2 end1, engine::Vector2 start2,
                             engine::Vector2 end2, engine::Vector2& intersection);

// ---- grid cells
// Every cell a line from start to end touches, each once, start first.
std::vector<engine::Vector2Int> GetLineCross(engine::Vector2Int start, engine::Vector2Int end);
// The (up to four) cells around the grid corner nearest pos.
std::vector<engine::Vector2Int> GetFourPairGrid(engine::Vector2 pos);
// input normalised and rounded to -1, 0 or 1 per axis.
engine::Vector2Int ToSimpleDirection(engine::Vector2Int input);
engine::Vector2 GetCenter(const std::vector<engine::Vector2Int>& lstPos);
engine::Vector2Int GetVector2Int(engine::Vector3Int v);
// nodePos turned by -rotation degrees about the origin.
engine::Vector3 GetInLevelPosition(engine::Vector2Int nodePos, int rotation);
std::vector<engine::Vector3> ConvertToVector3(const std::vector<engine::Vector2>& lstV2);
std::optional<std::vector<engine::Vector3>> ConvertToVector3(const std::vector<engine::Vector2>* lstV2);
// Whether removing, for each vector in order, the vector itself when the
// remaining copy holds its mirror (-x, y) leaves the copy empty.
bool IsParallel(const std::vector<engine::Vector2Int>& lst);

// ---- outlines (arc points only, closed implicitly) and meshes
// Points every 12 degrees counter-clockwise from start toward end, from 12
// degrees past start; stops at the first point within 0.1 of end. start equal
// to end makes a full turn.
std::vector<engine::Vector2> GetCircleVertics(engine::Vector2 center, float radius, engine::Vector2 start,
                                              engine::Vector2 end);
std::vector<engine::Vector2> GetBoxContour(float x, float y, float conner);
std::vector<engine::Vector2> GetHShapeContour(float x, float y, float corner);
std::vector<engine::Vector2> GetPlusShapeContour(float lenght, float conner);
std::vector<engine::Vector2> GetUShapeContour(float x, float y, float conner);
std::vector<engine::Vector2> GetTShapeContour(float x, float y, float conner);
std::vector<engine::Vector2> GetLShapeContour(float x, float y, float conner);
std::vector<engine::Vector2> GetTriangleContour(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                                float corner);
// contours[0] is the boundary, the others holes; uvs at scale 0.5.
engine::MeshData GetMesh(const std::vector<std::vector<engine::Vector2>>& contours);
std::vector<engine::Vector2> GenerateUv(const std::vector<engine::Vector3>& vertices, float uvScale);
}  // namespace Helper
