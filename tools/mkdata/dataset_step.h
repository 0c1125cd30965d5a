#pragma once
// One step of the stand-in data set: writes a group of files below the output
// folder, whole or in parts (each part its own files). Steps register
// themselves with KELVO_DATASET_STEP, KELVO_LARGE_DATASET_STEP or
// KELVO_DATASET_STEP_IN_PARTS, so each format's writer lives in its own file.
//
// The parts of all steps run on a few threads at once, each thread taking
// them in the order of their steps' numbers (the longest steps have the
// lowest, so that they start first and the threads end together). A large
// step holds tens of MiB while it runs (pictures, archives, the movie
// libraries): the large steps run one after the other on one thread, so that
// each reuses the memory the one before it freed and the writer's peak stays
// that of the largest.
//
// A step that writes no files of its own makes, on the other threads, what a
// large step will need, so that the large step finds it made.

#include <filesystem>
#include <string>

namespace mkdata {

using PartFunction = bool (*)(const std::filesystem::path& root, int part, std::string& error);

struct DatasetStep {
  int order;
  const char* name;
  int parts;
  bool large;
  PartFunction write;
  bool writesFiles = true;
};

bool RegisterStep(DatasetStep step);

}  // namespace mkdata

#define KELVO_DATASET_STEP_IN_PARTS(order, name, parts, function) \
  static const bool kelvo_dataset_step_##function = ::mkdata::RegisterStep({order, name, parts, false, function})

#define KELVO_DATASET_WORK_AHEAD_IN_PARTS(order, name, parts, function) \
  static const bool kelvo_dataset_step_##function =                      \
      ::mkdata::RegisterStep({order, name, parts, false, function, false})

#define KELVO_WHOLE_DATASET_STEP(order, name, large, function)                                \
  static const bool kelvo_dataset_step_##function = ::mkdata::RegisterStep(                   \
      {order, name, 1, large, [](const std::filesystem::path& root, int, std::string& error) { \
         return function(root, error);                                                         \
       }})

#define KELVO_DATASET_STEP(order, name, function) KELVO_WHOLE_DATASET_STEP(order, name, false, function)
#define KELVO_LARGE_DATASET_STEP(order, name, function) KELVO_WHOLE_DATASET_STEP(order, name, true, function)
