#pragma once
// Grid-maze prototype: carves a maze of one-cell corridors into a square grid
// of walls (the longest of several random corridors is the main path, its
// last cell the goal, then side branches), and moves the start marker along
// carved cells with the keyboard.
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Object.h"
#include "engine/VectorInt.h"

enum class ENodeType : int { Empty = 0, Wall = 1, Start = 2, End = 3, Monster = 4, Treasure = 5 };

enum class EDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

// The keys the maze reads each frame.
enum class MazeKey : int { A, D, W, S, LeftArrow, RightArrow, UpArrow, DownArrow };

class MapGenerator : public engine::Component {
 public:
  MapGenerator();

  std::map<engine::Vector2Int, ENodeType> dicNodeGenerated;
  engine::Vector2Int startPos;  // also the player's cell
  engine::Vector2Int endPos;
  int mazeSize = 0;
  // The main path from start to goal, then every branch cell in carving order.
  std::vector<engine::Vector2Int> generatedPath;
  std::map<EDirection, engine::Vector2Int> dicDirections;
  float offsetTime = 0.05f;  // seconds until an arrow key may move again

  // Whether a key is held this frame; the front end (or a test) sets it.
  std::function<bool(MazeKey)> isKeyHeld;

  // monsterRate and treasureRate are not used.
  void GenerateMaze(int mazeSize, float monsterRate, float treasureRate);
  void GenerateMap();
  void GenerateFarestPath();
  void AddValidNode();
  // node is inside the grid and touches no cell of path but lastNode.
  bool ValidNode(engine::Vector2Int node, const std::vector<engine::Vector2Int>& path,
                 engine::Vector2Int lastNode) const;
  void Move(EDirection direction);

  ENodeType NodeAt(engine::Vector2Int cell) const;  // Wall outside the map

 protected:
  void Update() override;

 private:
  // ValidNode against the cells of a path kept as a set (same answer, path cells being distinct).
  bool ValidNodeIn(engine::Vector2Int node, const std::unordered_set<engine::Vector2Int>& cells,
                   engine::Vector2Int lastNode) const;
  bool Held(MazeKey k) const { return isKeyHeld && isKeyHeld(k); }
};

// Drawing companion of the maze; draws nothing.
class TileDrawer : public engine::Component {
 public:
  std::string tileWall, tileFloor;          // tile maps
  std::string tileBaseWall, tileBaseFloor;  // tiles
  void DrawMap() {}
};
