#pragma once
// The test-scripts command line: "play" voices a typed sentence headless
// (prints each clip and wait), "cv" prints the consonant-vowel pattern of words.
#include <ostream>
#include <string>
#include <vector>

int RunTestScriptsCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
