#pragma once
// The sky model (model type 8): numbered variants, each a mesh of coloured
// vertices with its own material and box: sky domes for the times of day
// and for flying below, inside and above the cloud deck, and the two
// cloud-deck layers. Render axes (x east, y up, z north, feet).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/framework/d3d_records.h"
#include "render/model/lit_vertex.h"
#include "render/model/model.h"

class CMaterial;

struct CSkyVariant {
  // 1, or 0 after reporting a material the model lacks or a bad count.
  int Read(ModelStream& stream, const ModelMaterialList& materials);

  int32_t Key = 0;
  std::string MaterialName;
  CMaterial* pMaterial = nullptr;
  int32_t NumTriangles = 0;
  int32_t NumVertices = 0;
  std::vector<D3DLVERTEX> Vertices;
  // A textured variant's colours at its vertices, which its execute buffer
  // draws in place of the texture (sky_shades.h); empty otherwise.
  std::vector<uint32_t> ShadeColours;
  std::vector<D3DTRIANGLE> Triangles;
  float BoxMin[3] = {0, 0, 0};
  float BoxMax[3] = {0, 0, 0};
};

class CSkyModel : public CModel {
 public:
  int ReadBody(ModelStream& stream, TamrelFile* archive) override;
  CVisualInstance* CreateVisualInstance() override;

  // The last variant with that key (the file's later one wins), or -1.
  int32_t FindVariant(int32_t key) const;

  int32_t NumVariants = 0;
  std::vector<CSkyVariant> Variants;
};

// Strip flags of the sky's triangles, each face against the one stored
// before it.
std::vector<D3DTRIANGLE> FlagSkyStrips(const std::vector<std::array<uint16_t, 3>>& faces);
