/*
 * Flattens a targets database into one byte buffer in a single forward pass, each group followed
 * at once by its own targets, so the order of the statements is the file's layout.
 */
#include "tools/writers/targets_writer.h"

#include "platform/byte_order.h"

namespace writers {

std::vector<uint8_t> WriteTargetsDatabase(const TargetsDatabase& database) {
  platform::ByteWriter out;
  out.CString("TDB");
  out.I32(int32_t(database.models.size()));
  for (const std::string& model : database.models) out.CString(model);
  out.I32(int32_t(database.groups.size()));
  // The default strength stands between the group count and the first group, so the groups do not
  // directly follow their count.
  out.I32(database.defaultStrength);
  for (const TargetGroupRecord& group : database.groups) {
    out.CString(group.name);
    out.I32(group.number);
    out.CString(group.model);
    out.F32(group.north);
    out.F32(group.east);
    out.I32(int32_t(group.targets.size()));
    for (const TargetRecord& target : group.targets) {
      out.I32(target.id);
      out.I32(target.type);
      out.I32(target.state);
      out.U8(target.flags);
      out.I32(target.strength);
      out.F32(target.northOffset);
      out.F32(target.eastOffset);
      out.F32(target.effectScale);
    }
  }
  return std::move(out.bytes);
}

}  // namespace writers
