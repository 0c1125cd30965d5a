/*
 * Tests the closing of an execute buffer once its instructions are written: FinishExecuteBuffer
 * takes the locked buffer, the writer and a vertex count and returns 1 or 0. One test checks the
 * execute data a success leaves behind. The other runs a table of failures and tells them apart by
 * the text on stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/d3d/execute_buffer.h"
#include "platform/d3d/instruction_writer.h"
#include "render/framework/render_device.h"
#include "tests/render/render_fixture.h"

namespace {

namespace d3d = platform::d3d;

using ExecuteBufferFinishTest = kelvo_test::RenderTest;

TEST_F(ExecuteBufferFinishTest, SetsTheExecuteDataOfVerticesAndInstructions) {
  uint8_t* bytes = nullptr;
  auto buffer = CreateLockedExecuteBuffer(2 * d3d::kVertexSize + 16, bytes);
  ASSERT_NE(buffer, nullptr);
  // The instructions start behind two vertices of 32 bytes, hence the offset 64 below. One state
  // takes a 4-byte header and 8 bytes of data and the exit 4 more, which makes the length 16.
  d3d::InstructionWriter out(bytes, buffer->Size(), 2 * d3d::kVertexSize);
  out.States(d3d::kOpStateRender, {{d3d::kRenderFogEnable, 0}});
  out.Exit();
  ASSERT_EQ(FinishExecuteBuffer(*buffer, out, 2), 1);
  EXPECT_FALSE(buffer->IsLocked());
  const d3d::ExecuteData& data = buffer->GetExecuteData();
  EXPECT_EQ(data.vertexCount, 2u);
  EXPECT_EQ(data.instructionOffset, 64u);
  EXPECT_EQ(data.instructionLength, 16u);
}

TEST_F(ExecuteBufferFinishTest, EachFailureIsReportedByItsOwnMessage) {
  struct Case {
    const char* name;
    bool unlockFirst;
    size_t instructionRoom;
    size_t vertexCount;
    const char* message;
  };
  // One state needs 12 bytes, so 8 are too few and 16 are enough; four vertices need 128 bytes and
  // overrun the 16.
  const Case cases[] = {
      {"instructions past the end", false, 8, 0, "did not fit their execute buffer of 8 bytes"},
      {"buffer no longer locked", true, 16, 0, "D3DExecuteBuffer->Unlock Failed."},
      {"vertices past the end", false, 16, 4, "D3DExecuteBuffer->SetExecuteData Failed."},
  };
  for (const Case& c : cases) {
    uint8_t* bytes = nullptr;
    auto buffer = CreateLockedExecuteBuffer(c.instructionRoom, bytes);
    ASSERT_NE(buffer, nullptr) << c.name;
    d3d::InstructionWriter out(bytes, buffer->Size(), 0);
    out.States(d3d::kOpStateRender, {{d3d::kRenderFogEnable, 0}});
    // Unlocked only after the instructions are written, as the pointer to the bytes belongs to the
    // lock.
    if (c.unlockFirst) buffer->Unlock();
    testing::internal::CaptureStderr();
    EXPECT_EQ(FinishExecuteBuffer(*buffer, out, c.vertexCount), 0) << c.name;
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(c.message), std::string::npos) << c.name << ": " << reported;
  }
}

}  // namespace
