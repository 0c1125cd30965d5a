#pragma once
// The world models' files by model index, spelt as the stand-in data set
// writes them: the one list that the flight's set-up, the aircraft
// information viewer and the data set's writer read.

#include <cstdint>

inline constexpr int32_t kNumModelIndices = 40;  // model files 0..39

// The model file of a model index ("Models\\f86"), or null for an index
// without one.
const char* ModelFileName(int32_t modelIndex);
