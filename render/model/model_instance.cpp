/*
 * Turns an object model and the state of one instance into a sorted list of draw items for each
 * frame. The setters record a change and mark it; PrepareFrame then works the marks off in a fixed
 * order, from the level of detail through visibility, scale and matrix to the parts and the draw
 * order. The flags it leaves behind tell the drawing code whether to rebuild its buffer or only
 * rewrite vertices. Draw items point into the current level and the part list, so a change of
 * level or the removal of a part clears them.
 */
#include "render/model/model_instance.h"

#include <cmath>
#include <utility>

#include "core/sphere_in_view.h"
#include "core/vec3.h"
#include "render/model/object_model.h"

namespace {

float Distance(const float* a, const float* b) {
  float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Dot(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 AsVec3(const float* v) { return {v[0], v[1], v[2]}; }

void Cross(const float* a, const float* b, float* out) {
  Vec3 result;
  Vec3Cross(result, AsVec3(a), AsVec3(b));
  out[0] = result.x;
  out[1] = result.y;
  out[2] = result.z;
}

// The part's move of a point in the model's simulation-style axes.
void ApplyPart(const ModelPart& part, const float* s, bool withOffset, float* out) {
  // The rows are scaled by the components of s and added up (row vector times matrix). Normals
  // pass withOffset false, so they turn but do not shift.
  for (int i = 0; i < 3; ++i) {
    out[i] = (withOffset ? part.offset[i] : 0.0f) + s[0] * part.rows[0][i] + s[1] * part.rows[1][i] +
             s[2] * part.rows[2][i];
  }
}

}  // namespace

CModelInstance::CModelInstance(CObjectModel* objectModel) : CVisualInstance(kModelObject), model(objectModel) {}

// The matrix handle is a plain number that no member destructor gives back, so ReleaseBuffers has
// to run here.
CModelInstance::~CModelInstance() { ReleaseBuffers(); }

void CModelInstance::SelectVariant(int32_t key) {
  // The loop runs on after a match, so of several variants with one key the last is taken.
  int32_t found = -1;
  for (size_t i = 0; i < model->variants.size(); ++i) {
    if (model->variants[i].key == key) found = int32_t(i);
  }
  if (found < 0) {
    hidden = 1;
    boundingRadius = 0.0f;
    return;
  }
  // The current variant again changes nothing, also while a missing key
  // keeps the instance hidden: only a different variant shows it.
  if (found == currentVariantIndex) return;
  currentVariantIndex = found;
  variant = &model->variants[size_t(found)];
  // With the index at -1 the next ChooseLod takes any level it finds as new, and so sets lod and
  // the bounding radius again.
  currentLodIndex = -1;
  lod = nullptr;
  rebuild = 1;
  hidden = 0;
  drawItems.clear();
}

int CModelInstance::HasVariant(int32_t key) const {
  for (const CModelVariant& v : model->variants) {
    if (v.key == key) return 1;
  }
  return 0;
}

ModelPart* CModelInstance::FindPart(int32_t key) {
  for (ModelPart& part : parts) {
    if (part.key == key) return &part;
  }
  return nullptr;
}

void CModelInstance::AddPart(int32_t key) {
  if (FindPart(key)) return;
  ModelPart part;
  part.key = key;
  // A list keeps its elements in place when it grows, so the part pointers in existing draw items
  // stay valid. MatchParts notices the new part on the next frame and has the items made anew.
  parts.push_back(part);
  ++partCount;
}

void CModelInstance::RemovePart(int32_t key) {
  bool removed = false;
  for (auto it = parts.begin(); it != parts.end();) {
    if (it->key == key) {
      it = parts.erase(it);
      --partCount;
      removed = true;
    } else {
      ++it;
    }
  }
  if (!removed) return;
  // Draw items point at parts; the next frame builds them anew.
  drawItems.clear();
  rebuild = 1;
}

void CModelInstance::SetPartOffset(int32_t key, const float* partOffset) {
  ModelPart* part = FindPart(key);
  if (!part) return;
  // The part is marked dirty only on a real difference, so setting the same offset every frame
  // costs no vertex rewrite.
  for (int i = 0; i < 3; ++i) {
    if (part->offset[i] != partOffset[i]) {
      part->offset[0] = partOffset[0];
      part->offset[1] = partOffset[1];
      part->offset[2] = partOffset[2];
      part->dirty = 1;
      return;
    }
  }
}

void CModelInstance::SetPartTransform(int32_t key, const float* r1, const float* r2, const float* r3) {
  ModelPart* part = FindPart(key);
  if (!part) return;
  const float* rows[3] = {r1, r2, r3};
  bool changed = false;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) changed |= part->rows[r][c] != rows[r][c];
  }
  if (!changed) return;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) part->rows[r][c] = rows[r][c];
  }
  part->dirty = 1;
}

D3DVERTEX CModelInstance::MoveByPart(const D3DVERTEX& vertex, const ModelPart& part) {
  // Render axes to simulation axes and back. With identity rows and offset (10, 0, 0), the point
  // (1, 2, 3) becomes s = (3, 1, -2), moves to p = (13, 1, -2) and returns as (1, 2, 13), ten
  // further forward.
  const float s[3] = {vertex.z, vertex.x, -vertex.y};
  const float n[3] = {vertex.nz, vertex.nx, -vertex.ny};
  float p[3], q[3];
  ApplyPart(part, s, true, p);
  ApplyPart(part, n, false, q);
  return {p[1], -p[2], p[0], q[1], -q[2], q[0], vertex.tu, vertex.tv};
}

// Picks the level with the greatest switch-in distance not beyond the eye; the levels need no
// order, and of equal distances the later wins. With levels at 0, 100 and 500 an eye at 250 gets
// the one at 100. When every level starts beyond the eye, lod becomes null and nothing is drawn.
void CModelInstance::ChooseLod(float eyeDistance) {
  lodChangedThisFrame = false;
  int32_t chosen = -1;
  for (size_t i = 0; i < variant->lods.size(); ++i) {
    const CModelLod& candidate = variant->lods[i];
    if (double(candidate.switchInDistance) > double(eyeDistance)) continue;
    if (chosen < 0 || candidate.switchInDistance >= variant->lods[size_t(chosen)].switchInDistance) {
      chosen = int32_t(i);
    }
  }
  if (chosen == currentLodIndex) return;
  currentLodIndex = chosen;
  lod = chosen < 0 ? nullptr : &variant->lods[size_t(chosen)];
  rebuild = 1;
  lodChangedThisFrame = true;
  drawItems.clear();
  boundingRadius = lod ? lod->boundingRadius : 0.0f;
}

void CModelInstance::ScaleWithDistance(float eyeDistance) {
  if (lod->scaleWithDistance) {
    // Scales by the distance of the previous draw; the first draw has none
    // and scales by its own.
    if (!hasLastEyeDistance || eyeDistance != lastEyeDistance) {
      float distance = hasLastEyeDistance ? lastEyeDistance : eyeDistance;
      // Always computed from baseScale, so the factor does not pile up from frame to frame: a
      // factor of 0.01 at distance 200 gives twice the base scale.
      for (int i = 0; i < 3; ++i) scale[i] = baseScale[i] * lod->scaleFactor * distance;
      matrixDirty = 1;
    }
    return;
  }
  if (scale[0] != baseScale[0] || scale[1] != baseScale[1] || scale[2] != baseScale[2]) {
    for (int i = 0; i < 3; ++i) scale[i] = baseScale[i];
    matrixDirty = 1;
  }
}

bool CModelInstance::PrepareFrame(const float* eye, const float* eyeForward, const float* eyeRight) {
  matrixRebuiltThisFrame = false;
  if (!visible || hidden || !variant) return false;
  // A flag still set here was not left by ScaleWithDistance, whose own mark is cleared further
  // down in the same frame. The current scale is therefore taken as the new base before distance
  // scaling overwrites it.
  if (matrixDirty) {
    for (int i = 0; i < 3; ++i) baseScale[i] = scale[i];
  }
  float eyeDistance = Distance(eye, position);
  ChooseLod(eyeDistance);
  if (!lod) return false;
  // The test needs the radius that ChooseLod has just set. An instance out of view leaves here
  // with its change flags still set, so the matrix is built once it comes into view.
  if (!SphereInView(boundingRadius, AsVec3(position), AsVec3(eye), AsVec3(eyeForward), AsVec3(eyeRight))) return false;
  ScaleWithDistance(eyeDistance);
  lastEyeDistance = eyeDistance;
  hasLastEyeDistance = true;
  if (positionChanged || orientationChanged || matrixDirty) {
    BuildMatrix();
    matrixChanged = 1;
    matrixRebuiltThisFrame = true;
    positionChanged = orientationChanged = matrixDirty = 0;
    // Self-transformed vertices are stored in world space, so a new matrix makes all of them out
    // of date, not just those of moved parts.
    if (selfTransform) partVerticesStale = 1;
  }
  MatchParts();
  if (drawItems.empty()) CreateDrawItems();
  PlaceDrawItems(eye);
  int32_t counter = 1;
  OrderBySplitPlanes(lod->splitTree.get(), 0, counter, eye);
  SortDrawItems();
  return true;
}

void CModelInstance::MatchParts() {
  int32_t previousMatched = matchedPartCount;
  matchedPartCount = 0;
  for (ModelPart& part : parts) {
    // The last frame's match is kept so that a part gaining a group can be told from one that had
    // it already.
    part.wasMatched = part.matched;
    part.matched = 0;
    for (size_t g = 0; g < lod->groups.size(); ++g) {
      if (lod->groups[g].key != part.key) continue;
      part.matched = 1;
      part.groupIndex = int32_t(g);
    }
    // An unmatched part keeps its dirty flag, so a move made meanwhile is applied when a level
    // with its group comes up.
    if (!part.matched) continue;
    if (!part.wasMatched) {
      rebuild = 1;
      drawItems.clear();
      part.dirty = 1;
    }
    ++matchedPartCount;
    if (part.dirty) {
      partVerticesStale = 1;
      part.verticesStale = 1;
      part.dirty = 0;
    }
  }
  // Catches parts that lost their group. If one part loses its group while another gains one, the
  // count stays equal, but the gaining part has already cleared the items above.
  if (matchedPartCount != previousMatched) {
    drawItems.clear();
    rebuild = 1;
  }
}

void CModelInstance::CreateDrawItems() {
  drawItems.clear();
  drawItems.reserve(lod->meshes.size() + size_t(matchedPartCount));
  for (size_t m = 0; m < lod->meshes.size(); ++m) {
    const CMesh& mesh = lod->meshes[m];
    DrawItem item;
    item.index = int32_t(m);
    item.vertexCount = int32_t(mesh.vertices.size());
    item.triangleCount = int32_t(mesh.triangles.size());
    item.vertices = mesh.vertices.data();
    item.triangles = mesh.triangles.data();
    item.material = mesh.material;
    drawItems.push_back(std::move(item));
  }
  for (ModelPart& part : parts) {
    if (!part.matched) continue;
    const CModelGroup& group = lod->groups[size_t(part.groupIndex)];
    DrawItem item;
    item.index = part.groupIndex;
    item.isGroup = 1;
    item.vertexCount = int32_t(group.vertices.size());
    item.triangleCount = int32_t(group.triangles.size());
    item.vertices = group.vertices.data();
    item.triangles = group.triangles.data();
    item.material = group.material;
    item.part = &part;
    drawItems.push_back(std::move(item));
  }
}

// A point in model render axes (x right, y up, z forward) placed in the world
// in simulation axes; the scale does not enter.
void CModelInstance::ModelPointToWorld(const float* m, float* out) const {
  float down[3];
  Cross(forward, right, down);
  for (int i = 0; i < 3; ++i) out[i] = position[i] + m[2] * forward[i] + m[0] * right[i] - m[1] * down[i];
}

void CModelInstance::PlaceDrawItems(const float* eye) {
  float down[3];
  Cross(forward, right, down);
  for (DrawItem& item : drawItems) {
    if (item.isGroup) {
      const CModelGroup& group = lod->groups[size_t(item.index)];
      // The group's centre takes the same path as its vertices, so a moved part is sorted by where
      // it is now.
      const float s[3] = {group.centre[2], group.centre[0], -group.centre[1]};
      float p[3];
      ApplyPart(*item.part, s, true, p);
      for (int i = 0; i < 3; ++i) item.worldCentre[i] = position[i] + p[0] * forward[i] + p[1] * right[i] + p[2] * down[i];
    } else {
      ModelPointToWorld(lod->meshes[size_t(item.index)].centre.data(), item.worldCentre);
    }
    item.eyeDistance = Distance(item.worldCentre, eye);
    item.orderKey = 0;
  }
}

// Gives items rising keys from far to near. Items start at key 0 with the counter at 1: at the
// root those behind the plane get key 1, the far subtree splits that group further with keys from
// 2 on, and those on the eye's side then get the next free key, which is higher than any used on
// the far side. The near subtree continues in the loop instead of recursing.
void CModelInstance::OrderBySplitPlanes(const CBspNode* node, int32_t parentKey, int32_t& counter, const float* eye) {
  while (node) {
    float a[3], b[3], c[3];
    ModelPointToWorld(node->a.data(), a);
    ModelPointToWorld(node->b.data(), b);
    ModelPointToWorld(node->c.data(), c);
    const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float normal[3];
    Cross(ab, ac, normal);
    const float toEye[3] = {eye[0] - a[0], eye[1] - a[1], eye[2] - a[2]};
    const CBspNode* farSide = node->back.get();
    const CBspNode* nearSide = node->front.get();
    // With the eye behind the plane the children change roles and the normal turns round, so a
    // positive side always means the eye's side in the tests below.
    if (!(Dot(toEye, normal) > 0.0f)) {
      std::swap(farSide, nearSide);
      for (float& n : normal) n = -n;
    }
    auto side = [&](const DrawItem& item) {
      const float d[3] = {item.worldCentre[0] - a[0], item.worldCentre[1] - a[1], item.worldCentre[2] - a[2]};
      return Dot(d, normal);
    };
    const int32_t farKey = counter;
    for (DrawItem& item : drawItems) {
      if (item.orderKey == parentKey && side(item) < 0.0f) item.orderKey = farKey;
    }
    counter = farKey + 1;
    OrderBySplitPlanes(farSide, farKey, counter, eye);
    for (DrawItem& item : drawItems) {
      if (item.orderKey == parentKey && side(item) > 0.0f) item.orderKey = counter;
    }
    parentKey = counter;
    ++counter;
    node = nearSide;
  }
}

// A bubble sort by rising key, then falling eye distance. Items with (key, distance) of (1, 50),
// (1, 80), (0, 10) end as (0, 10), (1, 80), (1, 50). The items keep their order between frames, so
// an unchanged view takes one pass without a swap. Any swap forces a rebuild, because the execute
// buffer stores vertices and runs in this order.
void CModelInstance::SortDrawItems() {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < drawItems.size(); ++i) {
      DrawItem& first = drawItems[i];
      DrawItem& second = drawItems[i + 1];
      bool outOfOrder = second.orderKey < first.orderKey ||
                        (second.orderKey == first.orderKey && second.eyeDistance > first.eyeDistance);
      if (!outOfOrder) continue;
      std::swap(first, second);
      swapped = true;
      rebuild = 1;
    }
  }
}
