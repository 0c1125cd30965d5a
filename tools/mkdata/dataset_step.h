#pragma once
// One step of the stand-in data set: writes a group of files below the output
// folder. Steps register themselves with KELVO_DATASET_STEP and run in the
// order of their numbers, so each format's writer lives in its own file.

#include <filesystem>
#include <string>

namespace mkdata {

using StepFunction = bool (*)(const std::filesystem::path& root, std::string& error);

struct DatasetStep {
  int order;
  const char* name;
  StepFunction write;
};

bool RegisterStep(DatasetStep step);

}  // namespace mkdata

#define KELVO_DATASET_STEP(order, name, function) \
  static const bool kelvo_dataset_step_##function = ::mkdata::RegisterStep({order, name, function})
