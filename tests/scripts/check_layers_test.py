#!/usr/bin/env python3
"""scripts/check-layers on small fake trees: a clean one passes, each wrong
include, upward forward declaration or upward link fails naming file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

CLEAN = {
    "CMakeLists.txt": """
game_library(engine engine EXCLUDE sdl LIBS Threads::Threads PRIVATE_LIBS SDL2::SDL2)
game_library(core core LIBS engine)
game_library(app app LIBS core)
game_library(gameplay gameplay LIBS app)
game_library(burger burger LIBS gameplay)
game_library(pizza pizza LIBS gameplay)
game_library(meta meta LIBS burger pizza)
game_library(game game EXCLUDE dev main.cpp LIBS meta)
game_library(game_dev game/dev EXCLUDE burger LIBS gameplay)
game_library(game_dev_burger game/dev/burger LIBS burger)
add_executable(cooking-game ${CMAKE_SOURCE_DIR}/game/main.cpp)
target_link_libraries(cooking-game PRIVATE game game_dev game_dev_burger)
""",
    "tests/CMakeLists.txt": """
game_library(test_support_engine tests/support/engine LIBS engine GTest::gtest)
game_test(test_core tests/core LIBS core test_support_engine GTest::gtest_main)
game_test(test_e2e tests/e2e LIBS game game_dev GTest::gtest_main)
game_library(fuzz_targets tests/fuzz EXCLUDE main LIBS game)
""",
    "engine/Object.h": "#pragma once\nnamespace engine {\nclass GameObject {};\n}\n",
    "engine/sdl/SdlApp.h": '#pragma once\n#include "engine/Object.h"\n',
    "core/Helper.h": '#pragma once\n#include "engine/Object.h"\n#include <vector>\nnamespace engine { class GameObject; }\n',
    "core/Helper.cpp": '#include "core/Helper.h"\n#include "Helper.h"\n',
    "app/Wallet.h": '#pragma once\n#include "core/Helper.h"\nclass PackageResource {};\n',
    "gameplay/GameplayManager.h": (
        '#pragma once\n#include "app/Wallet.h"\n'
        "class GameplayManager { struct Step; };\n"
        "enum class ECookState : int { Idle };\n"),
    "burger/GameplayBurger.h": (
        '#pragma once\n#include "gameplay/GameplayManager.h"\n'
        "namespace Quelt::BurgerMode {\nclass GameplayBurger : public GameplayManager {\n public:\n"
        "  class Station {};\n};\n}  // namespace Quelt::BurgerMode\n"),
    "pizza/GameplayPizza.h": '#pragma once\n#include "gameplay/GameplayManager.h"\nstruct GameplayPizza final {};\n',
    "meta/Home.h": (
        '#pragma once\n#include "burger/GameplayBurger.h"\n#include "pizza/GameplayPizza.h"\n'
        "namespace Quelt::BurgerMode { class GameplayBurger; }\n"),
    "game/dev/TestKitchen.h": '#pragma once\n#include "gameplay/GameplayManager.h"\n',
    "game/dev/burger/ArtScene.h": '#pragma once\n#include "burger/GameplayBurger.h"\n#include "game/dev/TestKitchen.h"\n',
    "game/main.cpp": '#include "meta/Home.h"\n#include "game/dev/TestKitchen.h"\n#include "engine/sdl/SdlApp.h"\n',
    "tools/maze/Maze.h": '#pragma once\n#include "meta/Home.h"\n#include "engine/sdl/SdlApp.h"\n',
    "tests/support/engine/TestFiles.h": '#pragma once\n#include "engine/Object.h"\n',
    "tests/core/HelperTest.cpp": (
        '#include "core/Helper.h"\n#include "tests/support/engine/TestFiles.h"\n'
        "// class GameplayManager; in a comment\n"
        'const char* text = "class GameplayManager;";\n'
        "class Local { friend class GameplayManager; };\n"
        "int big = 1'000'000;\n"
        'const char* raw = R"json(\n#include "app/Wallet.h"\nclass GameplayBurger;\n)json";\n'
        'struct [[deprecated("old")]] Old {};\n'),
    "tests/e2e/DayTest.cpp": '#include "game/dev/TestKitchen.h"\n#include "meta/Home.h"\n',
    "tests/fuzz/HomeFuzz.cpp": '#include "meta/Home.h"\n#include "tests/support/engine/TestFiles.h"\n',
    "tests/burger/ArtTest.cpp": '#include "game/dev/burger/ArtScene.h"\n',
    "bench/orders.cpp": '#include "burger/GameplayBurger.h"\n#include "tests/support/engine/TestFiles.h"\n',
}

# (what is wrong, file, its text, the location and words the report must carry)
BROKEN = [
    ("upward include", "core/Bad.h", '#pragma once\n\n#include "app/Wallet.h"\n',
     ["core/Bad.h:3", "app/Wallet.h", "core may not use app"]),
    ("upward forward declaration", "core/Popup.h",
     "#pragma once\nnamespace Quelt::BurgerMode {\nclass GameplayBurger;\n}\n",
     ["core/Popup.h:3", "Quelt::BurgerMode::GameplayBurger", "burger"]),
    ("upward forward declaration in nested namespaces", "app/Hooks.h",
     "#pragma once\nnamespace Quelt {\nnamespace BurgerMode {\n  class GameplayBurger;\n}\n}\n",
     ["app/Hooks.h:4", "Quelt::BurgerMode::GameplayBurger"]),
    ("upward forward declaration in the wrong namespace", "core/Guess.h", "#pragma once\nclass GameplayBurger;\n",
     ["core/Guess.h:2", "GameplayBurger", "burger"]),
    ("opaque enum of a higher layer", "core/Enums.h", "#pragma once\nenum class ECookState : int;\n",
     ["core/Enums.h:2", "ECookState", "gameplay"]),
    ("sibling kitchen", "pizza/Oven.cpp", '#include "burger/GameplayBurger.h"\n',
     ["pizza/Oven.cpp:1", "sibling"]),
    ("sibling forward declaration", "burger/Menu.h", "#pragma once\nstruct GameplayPizza;\n",
     ["burger/Menu.h:2", "GameplayPizza", "pizza"]),
    ("engine uses the front end", "engine/Screen.cpp", '#include "sdl/SdlApp.h"\n',
     ["engine/Screen.cpp:1", "engine/sdl/SdlApp.h", "SDL front end"]),
    ("developer scenes use a kitchen", "game/dev/BurgerScene.cpp", '#include "burger/GameplayBurger.h"\n',
     ["game/dev/BurgerScene.cpp:1", "game/dev may not use burger"]),
    ("a kitchen's developer scenes use the other kitchen", "game/dev/burger/Oven.cpp",
     '#include "pizza/GameplayPizza.h"\n', ["game/dev/burger/Oven.cpp:1", "game/dev/burger may not use pizza"]),
    ("the kitchen uses its developer scenes", "burger/Debug.cpp", '#include "game/dev/burger/ArtScene.h"\n',
     ["burger/Debug.cpp:1", "developer scenes"]),
    ("game uses a tool", "game/Composition.cpp", '#include "tools/maze/Maze.h"\n',
     ["game/Composition.cpp:1", "tools/"]),
    ("tool uses the game", "tools/maze/Run.cpp", '#include "game/dev/TestKitchen.h"\n',
     ["tools/maze/Run.cpp:1", "developer scenes"]),
    ("test uses a higher layer", "tests/core/WalletTest.cpp", '#include "app/Wallet.h"\n',
     ["tests/core/WalletTest.cpp:1", "tests of core may not use app"]),
    ("test uses another test folder", "tests/app/X.cpp", '#include "tests/core/HelperTest.cpp"\n',
     ["tests/app/X.cpp:1", "test code"]),
    ("test support above its layer", "tests/support/engine/Backend.h", '#pragma once\n#include "core/Helper.h"\n',
     ["tests/support/engine/Backend.h:2", "test support of engine may not use core"]),
    ("include of a file that moved", "tests/core/OldTest.cpp", '#include "tests/support/TestFiles.h"\n',
     ["tests/core/OldTest.cpp:1", "no such file"]),
    ("library links upward", "core/CMakeLists.txt", "target_link_libraries(core PUBLIC app)\n",
     ["core/CMakeLists.txt:1", "core links app"]),
    ("test links the whole game", "tests/core/CMakeLists.txt",
     "\n\ntarget_link_libraries(test_core PRIVATE game)\n",
     ["tests/core/CMakeLists.txt:3", "test_core links game"]),
]


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def run(root):
    r = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


class CheckLayers(unittest.TestCase):
    def test_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            code, out = run(root)
            self.assertEqual(code, 0, out)
            self.assertIn("layers respected", out)

    def test_each_broken_rule_fails_naming_file_and_line(self):
        for what, rel, text, expected in BROKEN:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, dict(CLEAN, **{rel: text}))
                code, out = run(root)
                self.assertNotEqual(code, 0, out)
                lines = [line for line in out.splitlines() if line.startswith(expected[0] + ":")]
                self.assertEqual(len(lines), 1, out)
                for word in expected[1:]:
                    self.assertIn(word, lines[0])

    def test_wrong_include_and_upward_declaration_are_both_listed(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(CLEAN, **{
                "platform/Ads.h": '#pragma once\n#include "gameplay/GameplayManager.h"\n',
                "core/Popup.h": "#pragma once\nnamespace Quelt::BurgerMode { class GameplayBurger; }\n",
            }))
            code, out = run(root)
            self.assertEqual(code, 1, out)
            self.assertIn("platform/Ads.h:2: includes gameplay/GameplayManager.h", out)
            self.assertIn("core/Popup.h:2: forward declaration of Quelt::BurgerMode::GameplayBurger", out)
            self.assertIn("2 layer violation(s)", out)

    def test_known_exceptions_are_reported_and_a_stale_one_fails(self):
        bad = {"core/Bad.h": '#include "app/Wallet.h"\n'}
        known = "# debt\ncore/Bad.h | app/Wallet.h  # goes with the redesign\n"
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(CLEAN, **bad, **{"docs/layer-exceptions.txt": known}))
            code, out = run(root)
            self.assertEqual(code, 0, out)
            self.assertIn("known: core/Bad.h:1: includes app/Wallet.h", out)
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(CLEAN, **{"docs/layer-exceptions.txt": known}))
            code, out = run(root)
            self.assertEqual(code, 1, out)
            self.assertIn("docs/layer-exceptions.txt: core/Bad.h | app/Wallet.h: no longer occurs", out)

    def test_unknown_test_folder_fails(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(CLEAN, **{"tests/misc/A.cpp": '#include "core/Helper.h"\n'}))
            code, out = run(root)
            self.assertEqual(code, 1, out)
            self.assertIn("tests/misc/A.cpp:1", out)
            self.assertIn("no layer is known for tests/misc/", out)


if __name__ == "__main__":
    unittest.main()
