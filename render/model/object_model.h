#pragma once
// The object model (model type 1): aircraft, ships, ordnance, smoke, craters,
// shadows and the other shapes that stand or move in the world. Keyed
// variants each hold levels of detail; a level holds fixed meshes, keyed
// model groups that an instance moves as parts, and a split-plane tree that
// orders them back to front.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/framework/d3d_records.h"
#include "render/model/model.h"

class CMaterial;
class ModelStream;

using Vec3f = std::array<float, 3>;

// Deepest split-plane tree a model file may hold.
constexpr int kMaxSplitPlaneDepth = 64;

struct CMesh {
  std::string materialName;
  Vec3f centre{};
  std::vector<D3DVERTEX> vertices;
  std::vector<D3DTRIANGLE> triangles;
  CMaterial* material = nullptr;

  // Widens the box [min, max] to hold every vertex of the mesh.
  void ExtendBounds(Vec3f& min, Vec3f& max) const;
};

struct CModelGroup {
  std::string materialName;
  Vec3f centre{};
  int32_t key = 0;
  std::vector<D3DVERTEX> vertices;
  std::vector<D3DTRIANGLE> triangles;
  CMaterial* material = nullptr;
};

struct CBspNode {
  std::unique_ptr<CBspNode> back;
  std::unique_ptr<CBspNode> front;
  Vec3f a{}, b{}, c{};
};

struct CModelLod {
  std::vector<CMesh> meshes;
  std::vector<CModelGroup> groups;
  std::unique_ptr<CBspNode> splitTree;
  Vec3f boundsMin{}, boundsMax{};
  uint32_t switchInDistance = 0;
  int32_t scaleWithDistance = 0;
  float scaleFactor = 0.0f;
  float boundingRadius = 0.0f;
};

struct CModelVariant {
  int32_t key = 0;
  std::vector<CModelLod> lods;
};

class CObjectModel : public CModel {
 public:
  int ReadBody(ModelStream& stream, TamrelFile* archive) override;
  CVisualInstance* CreateVisualInstance() override;

  std::vector<CModelVariant> variants;
};

// Reads one mesh record and binds it by name to one of the materials; false
// after reporting the failure.
bool ReadMesh(ModelStream& stream, const ModelMaterialList& materials, CMesh& mesh);

// Turns the faces of a mesh, in file order, into triangles flagged as
// strips and fans: each face is compared with the triangle stored before it
// and may be rotated (keeping its winding) to continue that strip.
std::vector<D3DTRIANGLE> FlagStrips(const std::vector<std::array<uint16_t, 3>>& faces);
