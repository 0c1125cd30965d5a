#pragma once
// The base of every model type. A model file (".mdl") starts with the tag
// "MDL", a type code and a block of materials; the rest is the body of its
// type (model_loader.h reads it). A loaded model is immutable geometry from
// which the world makes drawable instances.

#include <cstdint>

#include "render/model/model_material_list.h"

class CMaterial;
class CVisualInstance;
class ModelStream;
class TamrelFile;

class CModel {
 public:
  virtual ~CModel();
  // Lets go of every material's device object (device loss).
  virtual void ReleaseDirectXObjects();
  // Reads the type's own body; 1 on success, 0 after reporting the failure.
  virtual int ReadBody(ModelStream& stream, TamrelFile* archive) = 0;
  virtual CVisualInstance* CreateVisualInstance() = 0;

  int ReadMaterials(ModelStream& stream, TamrelFile* archive);
  int HasMaterial(const char* name) const;
  CMaterial* FindMaterial(const char* name) const;

  // The materials in file order, duplicates by name left out; owned.
  ModelMaterialList materials;
  int32_t type = 0;
  int32_t modelIndex = 0;
};

// Model type codes.
enum : int32_t {
  kModelObject = 1,
  kModelTerrain = 2,
  kModelTargetGroup = 4,
  kModelSky = 8,
  kModelMap = 16,
};
