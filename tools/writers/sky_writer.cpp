#include "tools/writers/sky_writer.h"

namespace writers {

// Writes the model header and materials, then each variant in turn, with a count ahead of every
// list so that a reader knows where it ends.
std::vector<uint8_t> WriteSkyModel(const SkyModelFile& sky) {
  platform::ByteWriter out;
  WriteModelHeader(out, kSkyModelType, sky.materials);
  out.I32(int32_t(sky.variants.size()));
  for (const SkyVariantRecord& variant : sky.variants) {
    out.I32(variant.key);
    out.CString(variant.name);
    out.CString(variant.group);
    out.CString(variant.material);
    for (float f : variant.boxMin) out.F32(f);
    for (float f : variant.boxMax) out.F32(f);
    out.I32(int32_t(variant.vertices.size()));
    for (const SkyVertexRecord& v : variant.vertices) {
      // Each vertex takes eight floats, 32 bytes; the three zeros fill places for which
      // SkyVertexRecord holds no values.
      for (float f : {v.x, v.y, v.z, 0.0f, 0.0f, 0.0f, v.tu, v.tv}) out.F32(f);
    }
    out.I32(int32_t(variant.faces.size()));
    for (const ModelFace& face : variant.faces) {
      out.U16(face.a);
      out.U16(face.b);
      out.U16(face.c);
    }
  }
  return out.bytes;
}

}  // namespace writers
