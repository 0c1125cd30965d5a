#pragma once
// A log of what the device parsed from each executed buffer, for tests that
// check the instruction streams the renderer builds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3d/d3d_types.h"
#include "platform/d3d/instruction_reader.h"

namespace platform::d3d {

struct StateRecord {
  uint32_t type = 0;
  uint32_t value = 0;  // the raw 32 bits (float states keep their bit pattern)
};

struct ProcessVerticesRecord {
  uint32_t flags = 0;
  uint16_t start = 0, dest = 0;
  uint32_t count = 0;
};

struct RecordedInstruction {
  uint8_t opcode = 0;
  uint8_t size = 0;
  uint16_t count = 0;
  // Only the list matching the opcode is filled.
  std::vector<StateRecord> states;
  std::vector<ProcessVerticesRecord> processes;
  std::vector<TriangleRecord> triangles;
};

struct RecordedExecute {
  uint32_t flags = 0;
  ExecuteData data;
  std::vector<RecordedInstruction> instructions;  // up to the end or the failing one
  Result result = kOk;
};

struct ExecuteRecording {
  std::vector<RecordedExecute> executes;
};

RecordedInstruction DecodeInstruction(const Instruction& in);

// One line per instruction, e.g. "STATERENDER 9=2 27=1", "TRIANGLE 0,1,2/0",
// "PROCESSVERTICES 1:0,0,4", "EXIT".
std::string Describe(const RecordedInstruction& instruction);

}  // namespace platform::d3d
