// Precompiled once per build for every library (and, with the test framework,
// once for the tests): the standard library headers nearly every file reads.
// Only standard headers belong here, so a file still compiles without it
// (configure with -DGAME_PCH=OFF to check).
#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
