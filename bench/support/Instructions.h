#pragma once
// Counts the user-space instructions this thread retires between Start and
// Stop: steadier than time on a shared machine. Two sources: Linux perf
// events where they are allowed (total()), and callgrind when the program
// runs under it (run with --collect-atstart=no; Start and Stop switch the
// collection, Dump writes what was collected as its own dump, labelled with
// the frames it covers; bench/callgrind runs a benchmark so and prints
// instructions per frame). Neither: total() reads 0 and Dump does nothing.
#include <cstdint>
#include <string>

namespace bench {

class InstructionCounter {
 public:
  InstructionCounter();
  ~InstructionCounter();
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  void Start();
  void Stop();
  bool available() const { return fd_ >= 0; }
  // Instructions counted so far, over every Start..Stop (perf events).
  int64_t total() const;
  // Under callgrind: dumps what Start..Stop collected as "<label> frames=<frames>".
  void Dump(const std::string& label, int64_t frames) const;

 private:
  int fd_ = -1;
  bool collecting_ = false;
};

}  // namespace bench
