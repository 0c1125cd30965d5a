/*
 * Splits a land square into four child instances and draws them in its place, farthest first.
 * Build must succeed before anything is drawn, since sorting and rendering use all four children
 * unchecked. Both render paths sort again on each call and stop at the first child that fails.
 */
#include "render/land/land_tree.h"

#include <cmath>
#include <new>
#include <utility>

#include "core/error_report.h"
#include "render/land/land_instance.h"
#include "render/land/terrain_model.h"

CLandTree::CLandTree() = default;
CLandTree::~CLandTree() = default;

// Finds the digit that numbers the children: 231 gives 1 (231 to 234), 210 gives 10 (210, 220,
// 230, 240) and 100 gives 100.
int32_t ChildCodeStep(int32_t firstChildCode) {
  if (firstChildCode % 10 != 0) return 1;
  if (firstChildCode / 10 % 10 != 0) return 10;
  return 100;
}

int CLandTree::Build(CTerrainModel* terrain, int32_t gridId, const char* cellName, int32_t firstChildCode,
                     const ModelMaterialList& materials) {
  const int32_t step = ChildCodeStep(firstChildCode);
  for (int32_t i = 0; i < 4; ++i) {
    Children[i].reset(new (std::nothrow) CLandInstance());
    if (!Children[i]) {
      ReportError("CLandTree Error:\n  Could not allocate memory for new LandElement.\n");
      return 0;
    }
    Children[i]->MoveTo(terrain->OriginNorth, terrain->OriginEast);
    if (!Children[i]->Init(terrain, gridId, cellName, firstChildCode + i * step, materials)) return 0;
    Order[i] = i;
    Distances[i] = 0;
  }
  return 1;
}

void CLandTree::SortChildren(const float* eye) {
  for (int32_t i = 0; i < 4; ++i) {
    const CLandInstance& child = *Children[i];
    const float dn = child.CentreNorth - eye[0], de = child.CentreEast - eye[1], dd = child.CentreDown - eye[2];
    Distances[i] = int32_t(std::sqrt(dn * dn + de * de + dd * dd));
  }
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int32_t i = 0; i + 1 < 4; ++i) {
      // Distances are whole feet, and the strict comparison leaves ties alone; swapping equals
      // would keep the loop running forever.
      if (Distances[Order[i + 1]] > Distances[Order[i]]) {
        std::swap(Order[i], Order[i + 1]);
        swapped = true;
      }
    }
  }
}

int CLandTree::Render(const float* eye, const float* eyeForward, const float* eyeUp) {
  SortChildren(eye);
  for (int32_t index : Order) {
    if (!Children[index]->Render(eye, eyeForward, eyeUp)) return 0;
  }
  return 1;
}

int CLandTree::RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeUp) {
  SortChildren(eye);
  for (int32_t index : Order) {
    if (!Children[index]->RenderBatched(batch, eye, eyeForward, eyeUp)) return 0;
  }
  return 1;
}

void CLandTree::ReleaseBuffers() {
  for (auto& child : Children) {
    // A child can be null if Build stopped early.
    if (child) child->ReleaseBuffers();
  }
}
