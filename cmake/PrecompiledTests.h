// The tests' precompiled header: the libraries' one and the test framework.
#include "cmake/Precompiled.h"

#include <gtest/gtest.h>
