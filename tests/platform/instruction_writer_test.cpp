/*
 * Runs one instruction sequence through the writer's three modes, a growing block, a caller's
 * buffer and a pure count, and expects them to agree on bytes and positions. It reads the block
 * back through InstructionReader, then checks triangle alignment and what happens when a buffer
 * runs out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d/instruction_reader.h"
#include "platform/d3d/instruction_writer.h"

namespace platform::d3d {
namespace {

// A fixed instruction sequence: two states, a vertex pass, two triangles, exit.
void WriteSample(InstructionWriter& out) {
  out.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderShadeMode, kShadeFlat}});
  out.ProcessVertices(kProcessTransform, 0, 0, 4);
  const TriangleRecord triangles[] = {{0, 1, 2, kTriFlagStart}, {2, 1, 3, kTriFlagEven}};
  out.Triangles(triangles);
  out.Exit();
}

TEST(InstructionWriter, GrowingFixedAndCountingWritersAgree) {
  InstructionWriter growing;
  WriteSample(growing);
  // The filler makes any byte that the fixed writer skips, padding included, show up as a
  // difference from the growing block.
  std::vector<uint8_t> fixed(growing.Block().size(), 0xEE);
  InstructionWriter intoBuffer(fixed.data(), fixed.size(), 0);
  WriteSample(intoBuffer);
  InstructionWriter counter = InstructionWriter::Counter(0);
  WriteSample(counter);

  EXPECT_FALSE(intoBuffer.Overflowed());
  EXPECT_EQ(std::vector<uint8_t>(growing.Block().begin(), growing.Block().end()), fixed);
  EXPECT_EQ(counter.Position(), growing.Position());
  EXPECT_TRUE(counter.Counting());

  InstructionReader reader(growing.Block());
  Instruction in;
  std::vector<uint8_t> opcodes;
  while (reader.Next(&in) == InstructionReader::Step::kInstruction) opcodes.push_back(in.opcode);
  EXPECT_EQ(opcodes, (std::vector<uint8_t>{kOpStateRender, kOpProcessVertices, kOpTriangle, kOpTriangle, kOpExit}))
      << "an empty triangle instruction aligns the records";
}

TEST(InstructionWriter, TriangleRecordsStartOnEightBytesOfTheWholeBuffer) {
  for (size_t blockOffset : {0u, 4u, 32u, 36u}) {
    InstructionWriter out;
    const TriangleRecord triangle{0, 1, 2, 0};
    out.Triangles({&triangle, 1}, blockOffset);
    // The record is the last thing written, so it starts one record size before the end. For a
    // block at offset 4 it must begin 4 past a multiple of 8 within the block, to be aligned in
    // the whole buffer.
    const size_t recordsAt = blockOffset + out.Position() - kTriangleRecordSize;
    EXPECT_EQ(recordsAt % 8, 0u) << blockOffset;
  }
}

TEST(InstructionWriter, AWriteThatDoesNotFitWritesNothingAndMarksTheWriter) {
  std::vector<uint8_t> buffer(12, 0xEE);
  // Starting at 4 leaves eight bytes, which the first state fills exactly, so the second has no
  // room.
  InstructionWriter out(buffer.data(), buffer.size(), 4);
  out.State(kRenderFogEnable, 1);
  EXPECT_FALSE(out.Overflowed());
  out.State(kRenderShadeMode, kShadeFlat);
  EXPECT_TRUE(out.Overflowed());
  out.Exit();
  EXPECT_EQ(out.Position(), 12u) << "nothing more is placed once overflowed";
  EXPECT_EQ(buffer[0], 0xEE) << "bytes before the start stay";
}

}  // namespace
}  // namespace platform::d3d
