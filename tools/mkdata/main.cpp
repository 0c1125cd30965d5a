// kelvo-mkdata OUTDIR: writes the stand-in data set into OUTDIR.
// kelvo-mkdata --contact-sheet FILE: draws every menu page of it into one PNG.

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/contact_sheet.h"

namespace mkdata {
namespace {

std::vector<DatasetStep>& Steps() {
  static std::vector<DatasetStep> steps;
  return steps;
}

// More threads save little: the large steps, one after the other on one
// thread, take about a quarter of the work, as much as each other thread.
constexpr unsigned kMostThreads = 4;

// As many threads as the processors the writer may run on, up to the most.

unsigned ThreadCount() {
  cpu_set_t usable;
  const int processors = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(unsigned(processors), 1u, kMostThreads);
}

// One part of one step.
struct Job {
  const DatasetStep* step;
  int part;
};

std::vector<Job> Jobs(const std::vector<DatasetStep>& steps) {
  std::vector<Job> jobs;
  for (const DatasetStep& step : steps) {
    for (int part = 0; part < step.parts; ++part) jobs.push_back({&step, part});
  }
  return jobs;
}

// The first thread takes the large steps' jobs, then helps with the others;
// the other threads take only the others. Each takes the first job not yet
// taken, until none is left or one has failed. The files a job writes are
// its own, so the bytes written do not depend on the thread that writes them
// or on the order the jobs end in.
class JobRunner {
 public:
  JobRunner(const std::filesystem::path& root, std::vector<Job> jobs)
      : root_(root), jobs_(std::move(jobs)), taken_(jobs_.size(), false) {
    for (const Job& job : jobs_) ++partsLeft_[job.step];
  }

  bool Run(unsigned threads) {
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < threads; ++i) workers.emplace_back([this] { Work(false); });
    Work(true);
    for (std::thread& worker : workers) worker.join();
    return !failed_;
  }

 private:
  void Work(bool takesLarge) {
    for (const Job* job = Take(takesLarge); job; job = Take(takesLarge)) {
      std::string message;
      const bool written = job->step->write(root_, job->part, message);
      End(*job, written, message);
    }
  }

  // With one thread, that thread takes every job in order.
  const Job* Take(bool takesLarge) {
    const std::lock_guard lock(mutex_);
    if (failed_) return nullptr;
    if (takesLarge) {
      if (const Job* job = TakeFirst(true)) return job;
    }
    return TakeFirst(false);
  }

  const Job* TakeFirst(bool large) {
    for (size_t i = 0; i < jobs_.size(); ++i) {
      if (taken_[i] || jobs_[i].step->large != large) continue;
      taken_[i] = true;
      return &jobs_[i];
    }
    return nullptr;
  }

  // Tells a step written when its last part has ended; of the failures, only
  // the first is told, and the other threads stop after the parts they are
  // writing.
  void End(const Job& job, bool written, const std::string& message) {
    const std::lock_guard lock(mutex_);
    if (!written && !failed_) std::fprintf(stderr, "kelvo-mkdata: %s failed: %s\n", job.step->name, message.c_str());
    failed_ = failed_ || !written;
    if (written && --partsLeft_[job.step] == 0) {
      std::printf("kelvo-mkdata: %s %s\n", job.step->writesFiles ? "wrote" : "made", job.step->name);
    }
  }

  const std::filesystem::path root_;
  const std::vector<Job> jobs_;
  std::mutex mutex_;
  std::vector<bool> taken_;
  bool failed_ = false;
  std::map<const DatasetStep*, int> partsLeft_;
};

bool WriteDataSet(const std::filesystem::path& root) {
  std::vector<DatasetStep> steps = Steps();
  std::stable_sort(steps.begin(), steps.end(), [](const DatasetStep& a, const DatasetStep& b) { return a.order < b.order; });
  return JobRunner(root, Jobs(steps)).Run(ThreadCount());
}

}  // namespace

bool RegisterStep(DatasetStep step) {
  Steps().push_back(step);
  return true;
}

}  // namespace mkdata

namespace {

constexpr const char* kUsage =
    "usage: kelvo-mkdata OUTDIR\n"
    "       kelvo-mkdata --contact-sheet FILE\n"
    "Writes the stand-in data set into OUTDIR, or draws its 87 menu pages with\n"
    "their hot spots outlined into the PNG picture FILE.\n";

// The steps make and let go of many pictures, sounds and archives of a few
// hundred KB to a few MB: memory they free is kept for the next rather than
// handed back to the system and faulted in again, page by page.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

int WriteSheet(const char* file) {
  std::string message;
  if (!writers::WriteContactSheet(file, message)) {
    std::fprintf(stderr, "kelvo-mkdata: %s\n", message.c_str());
    return 1;
  }
  std::printf("kelvo-mkdata: wrote the contact sheet %s\n", file);
  return 0;
}

}  // namespace

// --help prints the usage; any other option, or a count of arguments other
// than one, is refused with it. Neither writes anything.
int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argument == "--help" || argument == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--contact-sheet" && argv[2][0] != '\0') return WriteSheet(argv[2]);
  if (argc != 2 || argument.empty() || argument.front() == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::filesystem::path root = argv[1];
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) {
    std::fprintf(stderr, "kelvo-mkdata: cannot create %s: %s\n", root.c_str(), error.message().c_str());
    return 1;
  }
  KeepFreedMemory();
  return mkdata::WriteDataSet(root) ? 0 : 1;
}
