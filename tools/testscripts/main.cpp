// test-scripts: try a customer's gibberish voice on a sentence (see --help).
#include <iostream>

#include "tools/testscripts/TestScriptsCli.h"

int main(int argc, char** argv) {
  return RunTestScriptsCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
