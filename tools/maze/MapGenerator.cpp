/*
 * Carves a maze into a grid of walls and walks a marker through it. GenerateMap resets the grid
 * and picks a start, GenerateFarestPath then carves the main path and sets the goal, and
 * AddValidNode grows branches from that path, so the order is fixed. Both carving steps accept a
 * cell only if it touches no carved cell but the one it grows from, which keeps corridors one cell
 * wide and free of loops. Moving the marker rewrites startPos and the grid, but not generatedPath.
 */
#include "tools/maze/MapGenerator.h"

#include <cstdlib>

#include "core/Helper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

using engine::Vector2Int;

MapGenerator::MapGenerator() {
  dicDirections = {{EDirection::Up, {0, 1}},
                   {EDirection::Down, {0, -1}},
                   {EDirection::Left, {-1, 0}},
                   {EDirection::Right, {1, 0}}};
}

void MapGenerator::GenerateMaze(int size, float /*monsterRate*/, float /*treasureRate*/) {
  mazeSize = size;
  if (mazeSize < 3) {
    engine::Log::Error("Maze size must be greater than 3");
    return;
  }
  GenerateMap();
}

void MapGenerator::GenerateMap() {
  dicNodeGenerated.clear();
  for (int x = 0; x < mazeSize; ++x)
    for (int y = 0; y < mazeSize; ++y) dicNodeGenerated[{x, y}] = ENodeType::Wall;
  const int x = engine::Random::Range(0, mazeSize);
  const int y = engine::Random::Range(0, mazeSize);
  startPos = {x, y};
  dicNodeGenerated[startPos] = ENodeType::Start;
  GenerateFarestPath();
  AddValidNode();
}

// Grows 2 * mazeSize separate random paths from the start, one cell per path in each round, and
// keeps the longest. The paths may overlap, since each is checked only against its own cells, and
// nothing is written to the grid until one has been chosen.
void MapGenerator::GenerateFarestPath() {
  const size_t count = static_cast<size_t>(2 * mazeSize);
  std::vector<std::vector<Vector2Int>> paths(count, std::vector<Vector2Int>{startPos});
  std::vector<std::unordered_set<Vector2Int>> cells(count, std::unordered_set<Vector2Int>{startPos});
  std::vector<bool> stuck(count, false);
  const long long n = mazeSize;
  // A backstop that normal growth does not reach, since a path holds at most n * n cells. For n =
  // 3 that is at most 6 * 8 added cells plus 9 rounds, 57 against a limit of 81.
  const long long limit = 3 * n * n * n;
  long long counter = 0;
  do {
    ++counter;
    bool grew = false;
    for (size_t k = 0; k < count; ++k) {
      // A path that could not grow never can: its cells do not change.
      if (stuck[k]) continue;
      const Vector2Int last = paths[k].back();
      std::vector<EDirection> valid;
      for (const auto& [dir, step] : dicDirections)
        if (ValidNodeIn(last + step, cells[k], last)) valid.push_back(dir);
      if (valid.empty()) {
        stuck[k] = true;
        continue;
      }
      const Vector2Int next = last + dicDirections.at(Helper::GetRandom(valid));
      paths[k].push_back(next);
      cells[k].insert(next);
      ++counter;
      grew = true;
    }
    // Once every path is stuck the remaining rounds change nothing and draw nothing.
    if (!grew) break;
  } while (counter < limit);

  size_t best = 0;
  // The strict comparison lets the earliest path win a tie.
  for (size_t k = 1; k < count; ++k)
    if (paths[k].size() > paths[best].size()) best = k;
  generatedPath = paths[best];
  endPos = generatedPath.back();
  // Marked before the loop below, which opens only Wall cells and so leaves Start and End as they
  // are.
  dicNodeGenerated[endPos] = ENodeType::End;
  for (const Vector2Int& c : generatedPath) {
    auto it = dicNodeGenerated.find(c);
    if (it != dicNodeGenerated.end() && it->second == ENodeType::Wall) it->second = ENodeType::Empty;
  }
}

// Branches can sprout from any carved cell, including the goal and earlier branches. Afterwards
// the last entry of generatedPath is usually a branch cell, so use endPos for the goal.
void MapGenerator::AddValidNode() {
  std::unordered_set<Vector2Int> cells(generatedPath.begin(), generatedPath.end());
  const long long n = mazeSize;
  const long long limit = n * n * n;
  long long counter = 0;
  while (counter < limit) {
    // Held as a copy because push_back below may move the vector's storage.
    const Vector2Int from = Helper::GetRandom(generatedPath);
    std::vector<EDirection> valid;
    for (const auto& [dir, step] : dicDirections)
      if (ValidNodeIn(from + step, cells, from)) valid.push_back(dir);
    if (valid.empty()) {
      // Failed picks must count too, or the loop would never end once no cell can grow. With size
      // 10 the limit of 1000 allows at most 500 new cells.
      counter += 1;
      continue;
    }
    const Vector2Int next = from + dicDirections.at(Helper::GetRandom(valid));
    generatedPath.push_back(next);
    cells.insert(next);
    dicNodeGenerated[next] = ENodeType::Empty;
    counter += 2;
  }
}

bool MapGenerator::ValidNode(Vector2Int node, const std::vector<Vector2Int>& path, Vector2Int lastNode) const {
  if (node.x < 0 || node.y < 0 || node.x >= mazeSize || node.y >= mazeSize) return false;
  for (const Vector2Int& c : path) {
    if (c == lastNode) continue;
    // A distance of 0 or 1 means the cell itself or a side neighbour. Diagonal cells are at
    // distance 2, so corridors may touch at corners.
    if (std::abs(c.x - node.x) + std::abs(c.y - node.y) <= 1) return false;
  }
  return true;
}

// Looks up the cell and its four side neighbours instead of scanning the whole path, so the cost
// does not grow with path length.
bool MapGenerator::ValidNodeIn(Vector2Int node, const std::unordered_set<Vector2Int>& cells,
                               Vector2Int lastNode) const {
  if (node.x < 0 || node.y < 0 || node.x >= mazeSize || node.y >= mazeSize) return false;
  static constexpr Vector2Int around[5] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  for (const Vector2Int& o : around) {
    const Vector2Int c = node + o;
    if (c != lastNode && cells.count(c)) return false;
  }
  return true;
}

// Only an Empty cell can be entered, so walls and the goal both stop the marker. A blocked move
// inside the grid still restarts the arrow-key delay, while one off the grid returns before that.
void MapGenerator::Move(EDirection direction) {
  const Vector2Int target = startPos + dicDirections.at(direction);
  auto it = dicNodeGenerated.find(target);
  if (it == dicNodeGenerated.end()) return;
  if (it->second == ENodeType::Empty) {
    dicNodeGenerated[startPos] = ENodeType::Empty;
    startPos = target;
    it->second = ENodeType::Start;
  }
  offsetTime = 0.1f;
}

// Uses find because operator[] would add the missing cell to the map.
ENodeType MapGenerator::NodeAt(Vector2Int cell) const {
  auto it = dicNodeGenerated.find(cell);
  return it == dicNodeGenerated.end() ? ENodeType::Wall : it->second;
}

// Held letter keys move the marker every frame, while arrow keys wait for offsetTime to run out,
// about ten steps a second. The delay is restarted inside Move, so once one key has acted within
// the grid, the arrow checks after it fail for that frame.
void MapGenerator::Update() {
  offsetTime -= engine::Time::deltaTime();
  if (Held(MazeKey::A) || (Held(MazeKey::LeftArrow) && offsetTime <= 0.0f)) Move(EDirection::Left);
  if (Held(MazeKey::D) || (Held(MazeKey::RightArrow) && offsetTime <= 0.0f)) Move(EDirection::Right);
  if (Held(MazeKey::W) || (Held(MazeKey::UpArrow) && offsetTime <= 0.0f)) Move(EDirection::Up);
  if (Held(MazeKey::S) || (Held(MazeKey::DownArrow) && offsetTime <= 0.0f)) Move(EDirection::Down);
}
