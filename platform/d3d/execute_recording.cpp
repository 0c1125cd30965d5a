/*
 * Turns a parsed instruction into typed records, and those into one line of text.
 * DecodeInstruction chooses the record layout by opcode, while Describe prints whichever lists
 * hold entries and uses the opcode only for the name.
 */
#include "platform/d3d/execute_recording.h"

#include "platform/byte_order.h"

namespace platform::d3d {
namespace {

const char* OpcodeName(uint8_t opcode) {
  switch (opcode) {
    case kOpTriangle: return "TRIANGLE";
    case kOpStateTransform: return "STATETRANSFORM";
    case kOpStateLight: return "STATELIGHT";
    case kOpStateRender: return "STATERENDER";
    case kOpProcessVertices: return "PROCESSVERTICES";
    case kOpExit: return "EXIT";
    default: return "UNKNOWN";
  }
}

}  // namespace

RecordedInstruction DecodeInstruction(const Instruction& in) {
  RecordedInstruction r;
  r.opcode = in.opcode;
  r.size = in.size;
  r.count = in.count;
  // The records must hold count entries of the opcode's size; InstructionReader::Next checks this
  // before it fills an Instruction.
  const uint8_t* p = in.records;
  switch (in.opcode) {
    case kOpStateTransform:
    case kOpStateLight:
    case kOpStateRender:
      for (int i = 0; i < in.count; ++i, p += kStateRecordSize) r.states.push_back({LoadLE32(p), LoadLE32(p + 4)});
      break;
    case kOpProcessVertices:
      for (int i = 0; i < in.count; ++i, p += kProcessVerticesRecordSize) {
        // The stride passes over the word at offset 12, which InstructionWriter writes as zero.
        r.processes.push_back({LoadLE32(p), LoadLE16(p + 4), LoadLE16(p + 6), LoadLE32(p + 8)});
      }
      break;
    case kOpTriangle:
      for (int i = 0; i < in.count; ++i, p += kTriangleRecordSize) {
        r.triangles.push_back({LoadLE16(p), LoadLE16(p + 2), LoadLE16(p + 4), LoadLE16(p + 6)});
      }
      break;
    // EXIT has no records, so its lists stay empty and Describe prints the name alone.
    default:
      break;
  }
  return r;
}

std::string Describe(const RecordedInstruction& in) {
  std::string text = OpcodeName(in.opcode);
  // Values print as unsigned decimals: a float state of 1.0 shows as 1065353216, its bits
  // 0x3F800000.
  for (const StateRecord& s : in.states) text += " " + std::to_string(s.type) + "=" + std::to_string(s.value);
  for (const ProcessVerticesRecord& p : in.processes) {
    text += " " + std::to_string(p.flags) + ":" + std::to_string(p.start) + "," + std::to_string(p.dest) + "," +
            std::to_string(p.count);
  }
  for (const TriangleRecord& t : in.triangles) {
    text += " " + std::to_string(t.v1) + "," + std::to_string(t.v2) + "," + std::to_string(t.v3) + "/" +
            std::to_string(t.wFlags);
  }
  return text;
}

}  // namespace platform::d3d
