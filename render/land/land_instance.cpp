/*
 * Draws one square of land with detail that depends on its horizontal distance from the eye. Init
 * ties the square to a part of the terrain's vertex grid and looks up its materials by name, while
 * InitFlat makes a plain two-triangle square. On each render ChooseDetail settles the state first;
 * then either the tree of smaller squares takes over, or the square is culled and drawn as patches
 * or ground. Changes of detail set bDirty, which marks the ground as out of date. Position must be
 * set before initialising, because the centre is computed from it there.
 */
#include "render/land/land_instance.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/error_report.h"
#include "core/sphere_in_view.h"
#include "render/land/land_squares.h"
#include "render/land/land_tree.h"
#include "render/model/material.h"
#include "render/framework/render_context.h"
#include "render/land/terrain_model.h"

namespace {

// One level of a land block: the whole block, its halves or its quarters.
struct LandLevel {
  // The texture sizes that end the names of the low and high detail materials.
  int32_t lowSize, highSize;
  // The tree of smaller squares replaces this one below this distance; 0 for the last level, which
  // has no tree.
  int32_t treeDistance;
  int32_t detailMaterialDistance;
  int32_t sideVertices;
  // Two triangles per cell, so 2 * (sideVertices - 1): 9 vertices give 16.
  int32_t trianglesPerRow;
  float radius;
};

constexpr LandLevel kLevels[3] = {
    {64, 128, 38016, 52800, 9, 16, 18667.62f},
    {128, 256, 19008, 28512, 5, 8, 9333.80f},
    {128, 256, 0, 13200, 3, 4, 4666.90f},
};
// Vertices to step for each digit of the level code; every level halves the step.
constexpr int32_t kDigitSteps[3] = {8, 4, 2};
constexpr float kHalfStep = kTerrainSampleFeet / 2;
constexpr float kHalfBlock = kHalfLandBlockFeet;
constexpr float kFlatRadius = 18667.62f;

char QuarterLetter(int32_t digit) { return char('A' + digit - 1); }

// The level's name suffix: "_%02d_" and one letter per level in use.
void LevelSuffix(char* out, size_t size, int32_t gridId, const int32_t* digits, int32_t level) {
  int length = std::snprintf(out, size, "_%02d_", int(gridId));
  // Stops while there is still room for a letter and its terminator. Grid 5 with digits 3 and 2 at
  // level 1 gives "_05_CB".
  for (int32_t d = 0; d <= level && length > 0 && size_t(length) + 1 < size; ++d) {
    out[length++] = QuarterLetter(digits[d]);
    out[length] = '\0';
  }
}

}  // namespace

// Packs the lit colour as 0xAARRGGBB with full alpha: 128, 64, 32 becomes 0xFF804020.
uint32_t LandVertexColour(CMaterial& material) {
  uint8_t red, green, blue;
  material.GetLitColour(red, green, blue);
  return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

CLandInstance::CLandInstance() : CVisualInstance(kModelTerrain) {
  PolygonList.ShadeMode = 1;
  PolygonList.bFog = 1;
}

CLandInstance::~CLandInstance() {
  ReleasePatchBuffers();
  ReleaseGroundBuffer();
}

void CLandInstance::MoveTo(float north, float east) {
  // An unchanged position leaves positionChanged alone, so repeated calls cause no needless
  // update.
  if (position[0] == north && position[1] == east && position[2] == 0.0f) return;
  position[0] = north;
  position[1] = east;
  position[2] = 0.0f;
  positionChanged = 1;
}

// The level code has a decimal digit of 1 to 4 for each level in use and 0 for the rest: 300 is
// level 0, 320 level 1 and 321 level 2.
int32_t CLandInstance::Level() const {
  if (LevelCode / 10 % 10 == 0) return 0;
  if (LevelCode % 10 == 0) return 1;
  return 2;
}

int CLandInstance::Init(CTerrainModel* terrain, int32_t gridId, const char* cellName, int32_t levelCode,
                        const ModelMaterialList& materials) {
  GridId = gridId;
  LevelCode = levelCode;
  pTerrainModel = terrain;
  bFlat = 0;
  TextureDistance = pRenderContext->Detail[0];
  TextureDetailDistance = pRenderContext->Detail[1];
  CornerDetailDistance = kCornerDetailDistance;
  MaxVertexDetail = 2;

  const int32_t digits[3] = {levelCode / 100 % 10, levelCode / 10 % 10, levelCode % 10};
  const int32_t level = Level();
  const LandLevel& row = kLevels[level];
  TreeDistance = row.treeDistance;
  DetailMaterialDistance = row.detailMaterialDistance;
  SideVertices = row.sideVertices;
  TrianglesPerRow = row.trianglesPerRow;
  boundingRadius = row.radius;
  char suffix[16];
  LevelSuffix(suffix, sizeof suffix, gridId, digits, level);

  char name[300];
  std::snprintf(name, sizeof name, "%s_%02d_%c_Flat", cellName, int(gridId), QuarterLetter(digits[0]));
  pFlatMaterial = materials.Find(name);
  // The flat material is the one that must exist, since material level 0 falls back on it at long
  // range. The detail materials below are optional and just lower NumDetailMaterials.
  if (!pFlatMaterial) {
    ReportError("CLandInstance Error:\n  Could not find required Flat detail material.\n  Material Name: %s\n", name);
    return 0;
  }
  pCurrentMaterial = pFlatMaterial;
  MaterialLevel = 0;

  std::snprintf(name, sizeof name, "%s%s%d", cellName, suffix, int(row.lowSize));
  pLowMaterial = materials.Find(name);
  std::snprintf(name, sizeof name, "%s%s%d", cellName, suffix, int(row.highSize));
  // The high material counts only when the low one exists, so a count of 1 means low and 2 means
  // both.
  pHighMaterial = pLowMaterial ? materials.Find(name) : nullptr;
  NumDetailMaterials = pLowMaterial ? (pHighMaterial ? 2 : 1) : 0;
  if (NumDetailMaterials == 2 && level < 2) {
    char probe[32];
    // The presence of the first quarter's 128 texture decides whether a tree is built. Its code
    // adds 1 in the next digit, so 300 leads to 310 and 310 to 311. Level 2 has no further digit,
    // which ends the recursion.
    std::snprintf(probe, sizeof probe, "%s%c", suffix, 'A');
    std::snprintf(name, sizeof name, "%s%s%d", cellName, probe, 128);
    if (materials.Find(name)) {
      bHasTree = 1;
      pTree.reset(new (std::nothrow) CLandTree());
      if (!pTree) {
        ReportError("CLandInstance Error:\n  Could not allocate memory for an additional LandTree.\n");
        return 0;
      }
      if (!pTree->Build(terrain, gridId, cellName, levelCode + (level == 0 ? 10 : 1), materials)) return 0;
    }
  }

  // Grids lie four to a row, 16 vertices apart, and each digit then picks a quarter: k / 2 moves
  // along rows and k % 2 along columns. Grid 5 with digits 3 and 2 starts at row 16 + 8 = 24 and
  // column 16 + 4 = 20.
  FirstVertex = 16 * ((gridId / 4) * CTerrainModel::kSideVertices + gridId % 4);
  for (int32_t d = 0; d <= level; ++d) {
    const int32_t k = digits[d] - 1;
    FirstVertex += kDigitSteps[d] * ((k / 2) * CTerrainModel::kSideVertices + k % 2);
  }
  // A row of vertices has one cell fewer than vertices, so subtracting the row number turns the
  // vertex index into a cell index; each cell has two triangles.
  FirstTriangle = 2 * (FirstVertex - FirstVertex / CTerrainModel::kSideVertices);
  // Worked in half steps so the middle stays a whole number: row 24 with 5 vertices a side gives
  // 52 half steps, or 26 samples. Subtracting the half span places the terrain's middle at
  // position.
  CentreNorth = float(2 * (FirstVertex / CTerrainModel::kSideVertices) + SideVertices - 1) * kHalfStep + position[0] -
                CTerrainModel::kHalfSpan;
  CentreEast = float(2 * (FirstVertex % CTerrainModel::kSideVertices) + SideVertices - 1) * kHalfStep + position[1] -
               CTerrainModel::kHalfSpan;
  CentreDown = 0;

  std::snprintf(name, sizeof name, "%s%sTARGETLAND", cellName, suffix);
  pPatchTile = terrain->FindTile(name);
  // One buffer slot for each mesh of the tile.
  if (pPatchTile) pPatchBuffers.resize(pPatchTile->pMeshes.size());
  return 1;
}

void CLandInstance::InitFlat(CMaterial* textureMaterial, CMaterial* flatMaterial) {
  bFlat = 1;
  FirstVertex = 0;
  SideVertices = 2;
  FirstTriangle = 0;
  TrianglesPerRow = 2;
  ReleaseGroundBuffer();
  pLowMaterial = textureMaterial;
  pHighMaterial = nullptr;
  pFlatMaterial = pCurrentMaterial = flatMaterial;
  NumDetailMaterials = 1;
  // Holds ChooseDetail at vertex detail 0, as two triangles have nothing to refine. With
  // NumDetailMaterials at 1, the null high material is not selected either.
  MaxVertexDetail = 0;
  pTree.reset();
  bHasTree = 0;
  TextureDistance = pRenderContext->Detail[0];
  TextureDetailDistance = pRenderContext->Detail[1];
  CornerDetailDistance = kCornerDetailDistance;
  CentreNorth = position[0] + kHalfBlock;
  CentreEast = position[1] + kHalfBlock;
  CentreDown = 0;
  boundingRadius = kFlatRadius;
}

void CLandInstance::GetBlockCorner(float* corner) const {
  // A flat square's position is its own corner, whereas a terrain square's position is the offset
  // of the whole terrain, so there the corner comes from the centre.
  if (bFlat) {
    corner[0] = position[0];
    corner[1] = position[1];
  } else {
    corner[0] = CentreNorth - kHalfBlock;
    corner[1] = CentreEast - kHalfBlock;
  }
  corner[2] = 0.0f;
}

void CLandInstance::SetCurrentMaterial() {
  CMaterial* levels[3] = {pFlatMaterial, pLowMaterial, pHighMaterial};
  pCurrentMaterial = levels[MaterialLevel];
}

// Picks tree, vertex detail, patches and material for the distance, and releases or marks buffers
// where the choice changed. Returns true when the tree should draw instead of this square.
bool CLandInstance::ChooseDetail(float distance) {
  const bool useTree = bHasTree && distance < float(TreeDistance);
  int32_t vertexDetail = 0;
  if (distance < float(TextureDetailDistance) && MaxVertexDetail == 2) {
    vertexDetail = 2;
  } else if (distance < float(CornerDetailDistance) && MaxVertexDetail >= 1) {
    vertexDetail = 1;
  }
  const bool patch = pPatchTile && distance < float(PatchDistance);
  int32_t materialLevel;
  // With both materials at level 0 and a TextureDistance of 60000, the high one is used at 45000,
  // the low one at 55000 and the flat one at 65000. Levels 1 and 2 are chosen only when their
  // materials exist, so SetCurrentMaterial finds no null entry.
  if (distance < float(DetailMaterialDistance) && NumDetailMaterials == 2) {
    materialLevel = distance < float(TextureDistance) ? 2 : 0;
  } else {
    materialLevel = distance < float(TextureDistance) && NumDetailMaterials >= 1 ? 1 : 0;
  }

  // The square and its tree do not hold buffers side by side: whichever stops drawing gives its
  // own up, and going back to the square marks the ground for rebuilding.
  if (useTree && !bTreeActive) {
    ReleaseGroundBuffer();
  } else if (!useTree && bTreeActive) {
    pTree->ReleaseBuffers();
    bDirty = 1;
  }
  bTreeActive = useTree;
  if (vertexDetail != VertexDetail) {
    VertexDetail = vertexDetail;
    bDirty = 1;
  }
  if (materialLevel != MaterialLevel) {
    MaterialLevel = materialLevel;
    bDirty = 1;
    SetCurrentMaterial();
  }
  bPatchActive = patch;
  return useTree;
}

bool CLandInstance::OutOfView(const float* eye, const float* eyeForward, const float* eyeUp) const {
  const Vec3 centre{CentreNorth, CentreEast, CentreDown};
  const Vec3 from{eye[0], eye[1], eye[2]};
  const Vec3 view{eyeForward[0], eyeForward[1], eyeForward[2]};
  const Vec3 side{eyeUp[0], eyeUp[1], eyeUp[2]};
  return !SphereInView(boundingRadius, centre, from, view, side);
}

int CLandInstance::Render(const float* eye, const float* eyeForward, const float* eyeUp) {
  const float dn = CentreNorth - eye[0], de = CentreEast - eye[1];
  // Detail is chosen before the view test, so buffers are also released for squares out of sight.
  // Height plays no part in the distance. The tree gets the eye as it is, without a view test
  // here.
  if (ChooseDetail(std::sqrt(dn * dn + de * de))) return pTree->Render(eye, eyeForward, eyeUp);
  // Being out of view is a success with nothing drawn, not a failure.
  if (OutOfView(eye, eyeForward, eyeUp)) return 1;
  return bPatchActive ? DrawPatches() : DrawGround();
}

// Makes the same decisions as Render, but queues the square into the batch instead of drawing it
// at once.
int CLandInstance::RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeUp) {
  const float dn = CentreNorth - eye[0], de = CentreEast - eye[1];
  if (ChooseDetail(std::sqrt(dn * dn + de * de))) return pTree->RenderBatched(batch, eye, eyeForward, eyeUp);
  if (OutOfView(eye, eyeForward, eyeUp)) return 1;
  return bPatchActive ? QueuePatches(batch) : QueueGround(batch);
}

void CLandInstance::ReleaseBuffers() {
  ReleaseGroundBuffer();
  ReleasePatchBuffers();
  // An inactive tree needs no call, because ChooseDetail released its buffers when it stopped
  // drawing.
  if (bTreeActive) pTree->ReleaseBuffers();
  bTreeActive = 0;
}
