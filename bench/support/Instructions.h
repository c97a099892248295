#pragma once
// Counts the user-space instructions this thread retires between Start and
// Stop (Linux perf events): steadier than time on a shared machine. Reads 0
// where perf events are not allowed.
#include <cstdint>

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
  // Instructions counted so far, over every Start..Stop.
  int64_t total() const;

 private:
  int fd_ = -1;
};

}  // namespace bench
