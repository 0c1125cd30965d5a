#include "platform/d3d/vertex_batch.h"

#include <cstddef>

#include "platform/d3d/rasterizer_simd.h"

namespace platform::d3d {
namespace {

// A processed vertex is four 16-byte rows: clip position, screen position,
// colour, and fog with texture coordinates and the outcode bytes. A batch
// computes each quantity for four vertices in one register, then turns the
// registers into rows and stores a row per vertex.
constexpr size_t kClipRow = offsetof(ProcessedVertex, x);
constexpr size_t kScreenRow = offsetof(ProcessedVertex, screen) + offsetof(RasterVertex, x);
constexpr size_t kColorRow = offsetof(ProcessedVertex, screen) + offsetof(RasterVertex, r);
constexpr size_t kFogRow = offsetof(ProcessedVertex, screen) + offsetof(RasterVertex, fog);
static_assert(kClipRow == 0 && offsetof(ProcessedVertex, w) == 12);
static_assert(kScreenRow == 16 && kColorRow == 32 && kFogRow == 48 && offsetof(RasterVertex, v) == 40);
static_assert(offsetof(ProcessedVertex, outcode) == 60 && offsetof(ProcessedVertex, viewOutcode) == 61 &&
              offsetof(ProcessedVertex, screenSpace) == 62 && sizeof(ProcessedVertex) == 64);

struct Lanes4 {
  __m128 x, y, z, w;
};
struct Lanes3 {
  __m128 x, y, z;
};

// Turns four rows of four 32-bit values into four columns, moving bits only.
void Transpose(__m128i& a, __m128i& b, __m128i& c, __m128i& d) {
  __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
  __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
  a = _mm_unpacklo_epi64(ab0, cd0);
  b = _mm_unpackhi_epi64(ab0, cd0);
  c = _mm_unpacklo_epi64(ab1, cd1);
  d = _mm_unpackhi_epi64(ab1, cd1);
}

// The four 32-bit fields from byte `at` of four vertices, as columns (lane i
// holds vertex i's field).
void LoadColumns(const uint8_t* source, size_t at, __m128i& a, __m128i& b, __m128i& c, __m128i& d) {
  auto row = [&](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i * kVertexSize + at)); };
  a = row(0);
  b = row(1);
  c = row(2);
  d = row(3);
  Transpose(a, b, c, d);
}

// Four columns as the rows of four vertices.
struct Rows {
  __m128i row[4];
};

Rows ToRows(__m128i a, __m128i b, __m128i c, __m128i d) {
  Transpose(a, b, c, d);
  return {{a, b, c, d}};
}

Rows ToRows(const Lanes4& lanes) {
  return ToRows(_mm_castps_si128(lanes.x), _mm_castps_si128(lanes.y), _mm_castps_si128(lanes.z),
                _mm_castps_si128(lanes.w));
}

void StoreRow(__m128i row, size_t at, ProcessedVertex* out) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(reinterpret_cast<uint8_t*>(out) + at), row);
}

void StoreRows(const Rows& rows, size_t at, ProcessedVertex* out) {
  for (int i = 0; i < 4; ++i) StoreRow(rows.row[i], at, out + i);
}

__m128 Select(__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }

__m128 Clamp01(__m128 v) {  // NaN becomes 0
  const __m128 one = _mm_set1_ps(1.0f);
  return _mm_and_ps(_mm_cmpgt_ps(v, _mm_setzero_ps()), Select(_mm_cmplt_ps(v, one), v, one));
}

// x a + y b + z c, summed left to right.
__m128 Linear(const Lanes3& p, __m128 a, __m128 b, __m128 c) {
  return _mm_add_ps(_mm_add_ps(_mm_mul_ps(p.x, a), _mm_mul_ps(p.y, b)), _mm_mul_ps(p.z, c));
}

// x a + y b + z c + d, summed left to right.
__m128 Affine(const Lanes3& p, const __m128 (&column)[4]) {
  return _mm_add_ps(Linear(p, column[0], column[1], column[2]), column[3]);
}

// The bounds an outcode tests: x against +-x w, y against +-y w.
struct Limits {
  __m128 x, minusX, y, minusY;
};

Limits MakeLimits(float x, float y) {
  return {_mm_set1_ps(x), _mm_set1_ps(-x), _mm_set1_ps(y), _mm_set1_ps(-y)};
}

// `bit` in the lanes where `inside` is false, NaN comparisons included.
__m128i BitOutside(__m128 inside, int bit) { return _mm_andnot_si128(_mm_castps_si128(inside), _mm_set1_epi32(bit)); }

__m128i Outcodes(const Lanes4& c, const Limits& limits) {
  __m128i code = BitOutside(_mm_cmpge_ps(c.z, _mm_setzero_ps()), kOutNear);
  code = _mm_or_si128(code, BitOutside(_mm_cmpge_ps(c.x, _mm_mul_ps(limits.minusX, c.w)), kOutLeft));
  code = _mm_or_si128(code, BitOutside(_mm_cmple_ps(c.x, _mm_mul_ps(limits.x, c.w)), kOutRight));
  code = _mm_or_si128(code, BitOutside(_mm_cmpge_ps(c.y, _mm_mul_ps(limits.minusY, c.w)), kOutTop));
  return _mm_or_si128(code, BitOutside(_mm_cmple_ps(c.y, _mm_mul_ps(limits.y, c.w)), kOutBottom));
}

struct ScreenMap {
  __m128 centreX, centreY, scaleX, scaleY;
};

Lanes4 Project(const ScreenMap& s, const Lanes4& c) {
  __m128 rhw = _mm_div_ps(_mm_set1_ps(1.0f), c.w);
  return {_mm_add_ps(s.centreX, _mm_mul_ps(_mm_mul_ps(s.scaleX, c.x), rhw)),
          _mm_sub_ps(s.centreY, _mm_mul_ps(_mm_mul_ps(s.scaleY, c.y), rhw)), _mm_mul_ps(c.z, rhw), rhw};
}

struct FogLanes {
  bool on, flat;  // flat: start and end coincide
  __m128 eyeDepth[4];
  __m128 end, range;
};

__m128 Fog(const FogLanes& f, const Lanes3& p) {
  const __m128 one = _mm_set1_ps(1.0f);
  if (!f.on) return one;
  __m128 depth = Affine(p, f.eyeDepth);
  if (f.flat) return _mm_and_ps(_mm_cmplt_ps(depth, f.end), one);
  return Clamp01(_mm_div_ps(_mm_sub_ps(f.end, depth), f.range));
}

Lanes4 ColorBytes(__m128i argb) {
  const __m128i byte = _mm_set1_epi32(0xFF);
  return {_mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(argb, 16), byte)),
          _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(argb, 8), byte)),
          _mm_cvtepi32_ps(_mm_and_si128(argb, byte)), _mm_cvtepi32_ps(_mm_srli_epi32(argb, 24))};
}

// Per colour channel: ambient x material ambient, light x material diffuse,
// and emissive, as the one-vertex code forms them.
struct LightLanes {
  bool on;
  __m128 normal[3][3];
  __m128 toLight[3];
  __m128 ambient[3], diffuse[3], emissive[3];
  __m128 alpha;
};

Lanes4 Light(const LightLanes& l, const Lanes3& n) {
  const auto& m = l.normal;
  Lanes3 world{Linear(n, m[0][0], m[1][0], m[2][0]), Linear(n, m[0][1], m[1][1], m[2][1]),
               Linear(n, m[0][2], m[1][2], m[2][2])};
  const __m128 zero = _mm_setzero_ps();
  __m128 diffuse = zero;
  if (l.on) {  // max(0, N.L): NaN becomes 0
    const __m128 cosine = Linear(world, l.toLight[0], l.toLight[1], l.toLight[2]);
    diffuse = Select(_mm_cmpgt_ps(cosine, zero), cosine, zero);
  }
  __m128 channel[3];
  for (int k = 0; k < 3; ++k) {
    __m128 sum = _mm_add_ps(_mm_add_ps(l.ambient[k], _mm_mul_ps(l.diffuse[k], diffuse)), l.emissive[k]);
    channel[k] = _mm_mul_ps(_mm_set1_ps(255.0f), Clamp01(sum));
  }
  return {channel[0], channel[1], channel[2], l.alpha};
}

// The pipeline's numbers, each repeated across the lanes.
struct BatchSetup {
  bool lit;
  __m128 matrix[4][4];
  Limits view, guard;
  ScreenMap screen;
  FogLanes fog;
  LightLanes light;
};

void SetLight(const VertexPipeline& p, LightLanes* l) {
  l->on = p.lightOn;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) l->normal[i][j] = _mm_set1_ps(p.normal[i][j]);
    l->toLight[i] = _mm_set1_ps(p.toLight[i]);
  }
  const MaterialDesc& m = p.material;
  const float ambient[3] = {p.ambient.r * m.ambient.r, p.ambient.g * m.ambient.g, p.ambient.b * m.ambient.b};
  const float diffuse[3] = {p.lightColor.r * m.diffuse.r, p.lightColor.g * m.diffuse.g, p.lightColor.b * m.diffuse.b};
  const float emissive[3] = {m.emissive.r, m.emissive.g, m.emissive.b};
  for (int k = 0; k < 3; ++k) {
    l->ambient[k] = _mm_set1_ps(ambient[k]);
    l->diffuse[k] = _mm_set1_ps(diffuse[k]);
    l->emissive[k] = _mm_set1_ps(emissive[k]);
  }
  l->alpha = _mm_mul_ps(_mm_set1_ps(255.0f), Clamp01(_mm_set1_ps(m.diffuse.a)));
}

void SetFog(const VertexPipeline& p, FogLanes* f) {
  float range = p.fogEnd - p.fogStart;
  f->on = p.fog;
  f->flat = range == 0;
  for (int i = 0; i < 4; ++i) f->eyeDepth[i] = _mm_set1_ps(p.eyeDepth[i]);
  f->end = _mm_set1_ps(p.fogEnd);
  f->range = _mm_set1_ps(range);
}

void Setup(uint32_t op, const VertexPipeline& p, BatchSetup* s) {
  s->lit = op == kProcessTransformLight;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) s->matrix[i][j] = _mm_set1_ps(p.worldViewProjection.m[i][j]);
  }
  const ViewportDesc& vp = p.viewport;
  s->view = MakeLimits(vp.maxX, vp.maxY);
  s->guard = MakeLimits(vp.maxX * kGuardBand, vp.maxY * kGuardBand);
  s->screen = {_mm_set1_ps(float(vp.x) + float(vp.width) * 0.5f), _mm_set1_ps(float(vp.y) + float(vp.height) * 0.5f),
               _mm_set1_ps(vp.scaleX), _mm_set1_ps(vp.scaleY)};
  SetFog(p, &s->fog);
  if (s->lit) SetLight(p, &s->light);
}

Lanes4 Transform(const __m128 (&m)[4][4], const Lanes3& p) {
  const __m128 column[4][4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                               {m[0][1], m[1][1], m[2][1], m[3][1]},
                               {m[0][2], m[1][2], m[2][2], m[3][2]},
                               {m[0][3], m[1][3], m[2][3], m[3][3]}};
  return {Affine(p, column[0]), Affine(p, column[1]), Affine(p, column[2]), Affine(p, column[3])};
}

// Screen positions go only to vertices inside the guard band and the near
// plane; the others keep theirs, as in the one-vertex code.
void StoreScreen(const Lanes4& screen, __m128i outcode, ProcessedVertex* out) {
  const Rows rows = ToRows(screen);
  const int inside = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(outcode, _mm_setzero_si128())));
  for (int i = 0; i < 4; ++i) {
    if (inside >> i & 1) StoreRow(rows.row[i], kScreenRow, out + i);
  }
}

void ProcessBatch(const BatchSetup& s, const uint8_t* source, ProcessedVertex* out) {
  __m128i x, y, z, f3, f4, f5, u, v;
  LoadColumns(source, 0, x, y, z, f3);
  LoadColumns(source, 16, f4, f5, u, v);
  const Lanes3 position{_mm_castsi128_ps(x), _mm_castsi128_ps(y), _mm_castsi128_ps(z)};
  const Lanes4 clip = Transform(s.matrix, position);
  const __m128i viewOutcode = Outcodes(clip, s.view);
  const __m128i outcode = Outcodes(clip, s.guard);
  const Lanes3 normal{_mm_castsi128_ps(f3), _mm_castsi128_ps(f4), _mm_castsi128_ps(f5)};
  const Lanes4 color = s.lit ? Light(s.light, normal) : ColorBytes(f4);
  const __m128 fog = Fog(s.fog, position);
  StoreRows(ToRows(clip), kClipRow, out);
  StoreScreen(Project(s.screen, clip), outcode, out);
  StoreRows(ToRows(color), kColorRow, out);
  // The outcode bytes, then screenSpace (false) and the padding byte.
  const __m128i codes = _mm_or_si128(outcode, _mm_slli_epi32(viewOutcode, 8));
  StoreRows(ToRows(_mm_castps_si128(fog), u, v, codes), kFogRow, out);
}

}  // namespace

void ProcessVertexBatches(uint32_t op, const uint8_t* source, uint32_t batches, const VertexPipeline& pipeline,
                          ProcessedVertex* out) {
  BatchSetup setup{};
  Setup(op, pipeline, &setup);
  for (uint32_t i = 0; i < batches; ++i, source += 4 * kVertexSize, out += 4) ProcessBatch(setup, source, out);
}

}  // namespace platform::d3d
