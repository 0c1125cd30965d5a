#pragma once
// The model file loader: reads the tag and type code of a ".mdl" file, makes
// the model class of that type and lets it read its materials and body.

#include <cstdint>
#include <memory>

#include "render/model/model.h"

class ModelStream;
class TamrelFile;

// Loads "<data root><name>.mdl"; null after the failure has been reported.
// A name that leaves the data folders (IsSafeDataPath) is refused unopened.
CModel* LoadModelFile(const char* name, int32_t modelIndex, TamrelFile* archive);

// The empty model of a type code, or null for a code that has no model class.
std::unique_ptr<CModel> CreateModelOfType(int32_t type);

// The loader's work on an open stream, shared by LoadModelFile and the tests
// and fuzzing of the format.
std::unique_ptr<CModel> ReadModel(ModelStream& stream, int32_t modelIndex, TamrelFile* archive);
