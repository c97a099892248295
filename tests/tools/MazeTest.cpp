#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tools/maze/MapGenerator.h"

using engine::Vector2Int;

namespace {

class Maze : public ::testing::Test {
 protected:
  engine::Runtime rt;
  MapGenerator* maze = engine::GameObject::Create("Maze")->AddComponent<MapGenerator>();
  std::set<MazeKey> held;

  void SetUp() override {
    maze->isKeyHeld = [this](MazeKey k) { return held.count(k) > 0; };
  }

  // A corridor of `length` carved cells along y = 0, start at x = 0, inside a 3-row grid.
  void Corridor(int length) {
    maze->mazeSize = length;
    maze->dicNodeGenerated.clear();
    for (int x = 0; x < length; ++x)
      for (int y = -1; y <= 1; ++y) maze->dicNodeGenerated[{x, y}] = y == 0 ? ENodeType::Empty : ENodeType::Wall;
    maze->startPos = {0, 0};
    maze->dicNodeGenerated[{0, 0}] = ENodeType::Start;
  }

  static bool Adjacent(Vector2Int a, Vector2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }
};

TEST_F(Maze, DirectionsInTheirOrder) {
  ASSERT_EQ(maze->dicDirections.size(), 4u);
  EXPECT_EQ(maze->dicDirections.at(EDirection::Up), (Vector2Int{0, 1}));
  EXPECT_EQ(maze->dicDirections.at(EDirection::Down), (Vector2Int{0, -1}));
  EXPECT_EQ(maze->dicDirections.at(EDirection::Left), (Vector2Int{-1, 0}));
  EXPECT_EQ(maze->dicDirections.at(EDirection::Right), (Vector2Int{1, 0}));
  EXPECT_FLOAT_EQ(maze->offsetTime, 0.05f);
}

TEST_F(Maze, SizeBelowThreeIsRefusedAndKeepsTheEarlierMaze) {
  engine::Random::InitState(11);
  maze->GenerateMaze(5, 0, 0);
  const auto before = maze->dicNodeGenerated;
  engine::LogCapture log;
  maze->GenerateMaze(2, 0.5f, 0.5f);
  EXPECT_TRUE(log.Contains("Maze size must be greater than 3"));
  EXPECT_EQ(maze->mazeSize, 2);
  EXPECT_EQ(maze->dicNodeGenerated, before);
}

TEST_F(Maze, ValidNodeTable) {
  maze->mazeSize = 5;
  const std::vector<Vector2Int> path{{0, 0}, {1, 0}, {2, 0}};
  struct Case { Vector2Int node, last; bool ok; } cases[] = {
      {{3, 0}, {2, 0}, true},    // grows from the end
      {{2, 1}, {2, 0}, true},    // turns up
      {{1, 1}, {1, 0}, true},    // beside its own lastNode only
      {{1, 1}, {0, 0}, false},   // beside (1, 0), which is not lastNode
      {{1, 1}, {9, 9}, false},   // a lastNode off the path excuses nothing
      {{2, 0}, {1, 0}, false},   // on the path
      {{5, 0}, {4, 0}, false},   // off the grid
      {{-1, 0}, {0, 0}, false},  // off the grid
      {{0, 5}, {0, 4}, false},   // off the grid
      {{0, 2}, {0, 1}, true},    // nothing within one step
      {{3, 1}, {2, 1}, true},    // diagonal to (2, 0) only
      {{0, 1}, {0, 0}, true}};
  for (const auto& c : cases)
    EXPECT_EQ(maze->ValidNode(c.node, path, c.last), c.ok) << c.node.x << "," << c.node.y;
}

TEST_F(Maze, CarvedCellsFormATreeFromStartToGoal) {
  for (int size : {3, 4, 7, 12}) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
      SCOPED_TRACE("size " + std::to_string(size) + " seed " + std::to_string(seed));
      engine::Random::InitState(seed);
      maze->GenerateMaze(size, 0, 0);
      ASSERT_EQ(maze->dicNodeGenerated.size(), static_cast<size_t>(size * size));
      const auto& path = maze->generatedPath;
      ASSERT_GE(path.size(), 2u);
      EXPECT_EQ(path.front(), maze->startPos);

      // Marks: one start, one goal, carved cells empty, the rest walls.
      const std::set<Vector2Int> carved(path.begin(), path.end());
      EXPECT_EQ(carved.size(), path.size());
      for (const auto& [cell, type] : maze->dicNodeGenerated) {
        if (cell == maze->startPos) EXPECT_EQ(type, ENodeType::Start);
        else if (cell == maze->endPos) EXPECT_EQ(type, ENodeType::End);
        else EXPECT_EQ(type, carved.count(cell) ? ENodeType::Empty : ENodeType::Wall);
      }

      // The main path runs step by step from start to the goal.
      const auto goal = std::find(path.begin(), path.end(), maze->endPos);
      ASSERT_NE(goal, path.end());
      for (auto it = path.begin() + 1; it <= goal; ++it) EXPECT_TRUE(Adjacent(*(it - 1), *it));

      // Tree: connected, and exactly one fewer side-by-side pair than cells.
      size_t pairs = 0;
      for (const Vector2Int& c : carved)
        for (const Vector2Int& d : {Vector2Int{1, 0}, Vector2Int{0, 1}})
          if (carved.count(c + d)) ++pairs;
      EXPECT_EQ(pairs, carved.size() - 1);
      std::set<Vector2Int> seen{maze->startPos};
      std::queue<Vector2Int> q;
      q.push(maze->startPos);
      while (!q.empty()) {
        const Vector2Int c = q.front();
        q.pop();
        for (const auto& [dir, step] : maze->dicDirections)
          if (carved.count(c + step) && seen.insert(c + step).second) q.push(c + step);
      }
      EXPECT_EQ(seen.size(), carved.size());
      // No cell becomes a monster or a treasure.
      for (const auto& [cell, type] : maze->dicNodeGenerated)
        EXPECT_TRUE(type != ENodeType::Monster && type != ENodeType::Treasure);
    }
  }
}

TEST_F(Maze, SameSeedSameMaze) {
  engine::Random::InitState(42);
  maze->GenerateMaze(9, 0, 0);
  const auto first = maze->dicNodeGenerated;
  const auto firstPath = maze->generatedPath;
  engine::Random::InitState(42);
  maze->GenerateMaze(9, 0, 0);
  EXPECT_EQ(maze->dicNodeGenerated, first);
  EXPECT_EQ(maze->generatedPath, firstPath);
}

TEST_F(Maze, MoveEntersOnlyEmptyCells) {
  Corridor(4);
  maze->dicNodeGenerated[{2, 0}] = ENodeType::End;
  maze->offsetTime = 0.0f;
  maze->Move(EDirection::Right);
  EXPECT_EQ(maze->startPos, (Vector2Int{1, 0}));
  EXPECT_EQ(maze->NodeAt({0, 0}), ENodeType::Empty);
  EXPECT_EQ(maze->NodeAt({1, 0}), ENodeType::Start);
  EXPECT_FLOAT_EQ(maze->offsetTime, 0.1f);

  // The goal blocks, and so do walls and every other kind; each still sets the delay.
  for (ENodeType blocker : {ENodeType::End, ENodeType::Wall, ENodeType::Monster, ENodeType::Treasure}) {
    maze->dicNodeGenerated[{2, 0}] = blocker;
    maze->offsetTime = -1.0f;
    maze->Move(EDirection::Right);
    EXPECT_EQ(maze->startPos, (Vector2Int{1, 0}));
    EXPECT_EQ(maze->NodeAt({2, 0}), blocker);
    EXPECT_FLOAT_EQ(maze->offsetTime, 0.1f);
  }
  maze->offsetTime = -1.0f;
  maze->Move(EDirection::Up);  // a wall
  EXPECT_FLOAT_EQ(maze->offsetTime, 0.1f);
}

TEST_F(Maze, StepOffTheGridLeavesTheDelayAlone) {
  Corridor(3);
  maze->offsetTime = 0.03f;
  maze->Move(EDirection::Left);
  EXPECT_EQ(maze->startPos, (Vector2Int{0, 0}));
  EXPECT_FLOAT_EQ(maze->offsetTime, 0.03f);
}

TEST_F(Maze, HeldLetterKeyMovesEveryFrame) {
  Corridor(40);
  held = {MazeKey::D};
  for (int f = 0; f < 20; ++f) rt.Step(1.0f / 60.0f);
  EXPECT_EQ(maze->startPos, (Vector2Int{20, 0}));
}

TEST_F(Maze, HeldArrowKeyMovesAtMostOncePerTenthOfASecond) {
  Corridor(40);
  held = {MazeKey::RightArrow};
  int moves = 0;
  Vector2Int last = maze->startPos;
  for (int f = 0; f < 60; ++f) {
    rt.Step(1.0f / 60.0f);
    if (maze->startPos != last) {
      ++moves;
      last = maze->startPos;
    }
  }
  // One second: the first move after 0.05 s, then one every 0.1 s.
  EXPECT_GE(moves, 9);
  EXPECT_LE(moves, 10);
}

TEST_F(Maze, SeveralKeysCanMoveInOneFrame) {
  Corridor(10);
  maze->dicNodeGenerated[{0, 1}] = ENodeType::Empty;
  held = {MazeKey::D, MazeKey::A};
  rt.Step(1.0f / 60.0f);
  // Left first (off the grid: nothing), then right.
  EXPECT_EQ(maze->startPos, (Vector2Int{1, 0}));
  held = {MazeKey::A, MazeKey::W};
  rt.Step(1.0f / 60.0f);
  // Left back to (0, 0), then up into (0, 1).
  EXPECT_EQ(maze->startPos, (Vector2Int{0, 1}));
  // An arrow after a letter move in the same frame waits for the delay.
  held = {MazeKey::S, MazeKey::RightArrow};
  rt.Step(1.0f / 60.0f);
  EXPECT_EQ(maze->startPos, (Vector2Int{0, 0}));
}

TEST_F(Maze, NoKeysNoMove) {
  Corridor(5);
  for (int f = 0; f < 30; ++f) rt.Step(1.0f / 60.0f);
  EXPECT_EQ(maze->startPos, (Vector2Int{0, 0}));
  maze->isKeyHeld = nullptr;
  rt.Step(1.0f / 60.0f);
  EXPECT_EQ(maze->startPos, (Vector2Int{0, 0}));
}

}  // namespace
