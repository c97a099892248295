/*
 * Counts instructions with a perf event opened once in the constructor, and switches callgrind's
 * collection on and off beside it. Start and Stop drive both sources; total() reads the perf
 * count, while Dump asks callgrind for its own. Each source is tested before use, so a machine
 * that offers one of them, or neither, runs the same calls.
 */
#include "bench/support/Instructions.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_CALLGRIND 1
#else
#define BENCH_CALLGRIND 0
#endif

namespace bench {

InstructionCounter::InstructionCounter() {
  perf_event_attr attr;
  std::memset(&attr, 0, sizeof attr);
  attr.size = sizeof attr;
  attr.type = PERF_TYPE_HARDWARE;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.disabled = 1;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  // Pid 0 with cpu -1 follows the calling thread on whichever core it runs. A refused call gives
  // -1, which the fd_ >= 0 tests turn into no counting.
  fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

InstructionCounter::~InstructionCounter() {
  if (fd_ >= 0) close(fd_);
#if BENCH_CALLGRIND
  if (collecting_) CALLGRIND_TOGGLE_COLLECT;
#endif
}

void InstructionCounter::Start() {
  if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
#if BENCH_CALLGRIND
  // The macro flips the state instead of setting it, so without collecting_ a second Start would
  // switch collection off.
  if (RUNNING_ON_VALGRIND && !collecting_) {
    CALLGRIND_TOGGLE_COLLECT;
    collecting_ = true;
  }
#endif
}

void InstructionCounter::Stop() {
  if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
#if BENCH_CALLGRIND
  if (collecting_) {
    CALLGRIND_TOGGLE_COLLECT;
    collecting_ = false;
  }
#endif
}

int64_t InstructionCounter::total() const {
  int64_t v = 0;
  if (fd_ < 0 || read(fd_, &v, sizeof v) != static_cast<ssize_t>(sizeof v)) return 0;
  return v;
}

void InstructionCounter::Dump(const std::string& label, int64_t frames) const {
#if BENCH_CALLGRIND
  if (!RUNNING_ON_VALGRIND) return;
  const std::string what = label + " frames=" + std::to_string(frames);
  CALLGRIND_DUMP_STATS_AT(what.c_str());
#else
  (void)label;
  (void)frames;
#endif
}

}  // namespace bench
