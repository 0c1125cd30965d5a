#include "core/model_files.h"

namespace {

constexpr const char* kModelFiles[kNumModelIndices] = {
    "Models\\f3d",        "Models\\c119",       "Models\\f82",       "Models\\f51",   "Models\\yak9",
    "Models\\f4u",        "Models\\f80",        "Models\\ad4",       "Models\\f86",   "Models\\f84",
    "Models\\f9f",        nullptr,              "Models\\b29",       "Models\\la7",   "Models\\f94",
    "Models\\t6",         "Models\\F7F",        "Models\\rb45",      "Models\\IL10",  "Models\\PBM5",
    "Models\\C54",        "Models\\B26",        nullptr,             "Models\\f2h",   "Models\\F86",
    "Models\\OE1",        "Models\\PO2",        "Models\\TU2",       "Models\\T33",   "Models\\YAK18",
    "Models\\MIG15UTI",   nullptr,              "Models\\ValleyForge", "Models\\HeloScow", nullptr,
    "Models\\Everston",   nullptr,              "Models\\Mig15brown", "Models\\Mig15green", "Models\\Mig15grey",
};

// Every row of the type table draws a model with a file, but the MiG-15,
// whose model index stands for its three liveries, each with a file: a type
// added with a model of its own and no file here does not compile.
static_assert([] {
  const int32_t liveries = AircraftTypeEntry(kMig15TypeCode).ModelIndex;
  for (const AircraftType& type : kAircraftTypes) {
    if (type.ModelIndex == liveries) continue;
    if (type.ModelIndex < 0 || type.ModelIndex >= kNumModelIndices || !kModelFiles[type.ModelIndex]) return false;
  }
  return kModelFiles[kMig15BrownModel] && kModelFiles[kMig15GreenModel] && kModelFiles[kMig15GreyModel];
}(), "each type's model index has a model file");

constexpr FlightModelFile kFlightModelFiles[] = {
    {kBailOutModel, "Models\\BailOutModel"}, {kSkyModel, "Models\\NewSky"},     {kKoreaMapModel, "Models\\KoreaMap"},
    {kOrdnanceModel, "Models\\Ordinance"},   {kCraterModel, "Models\\Crater"},   {kSmokeModel, "Models\\smoke"},
    {kShadowsModel, "Models\\shadows"},
};

}  // namespace

const char* ModelFileName(int32_t modelIndex) {
  return modelIndex >= 0 && modelIndex < kNumModelIndices ? kModelFiles[modelIndex] : nullptr;
}

std::span<const FlightModelFile> FlightModelFiles() { return kFlightModelFiles; }

const char* FlightModelFileName(int32_t modelIndex) {
  for (const FlightModelFile& model : kFlightModelFiles) {
    if (model.ModelIndex == modelIndex) return model.File;
  }
  return nullptr;
}
