/*
 * Checks the functions that read integers, floats and strings from a stream, and the check on file
 * names read from one. Most tests write values with a ByteWriter, wrap the bytes in a string
 * stream and read them back in the same order. Failure shows in the stream's state or in the
 * return value.
 */
#include "core/stream_readers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/byte_order.h"

namespace {

std::istringstream Stream(const platform::ByteWriter& writer) {
  return std::istringstream(std::string(writer.bytes.begin(), writer.bytes.end()));
}

TEST(StreamReaders, ReadLittleEndianIntegersAndFloats) {
  platform::ByteWriter out;
  out.I32(-2);
  out.I32(0x12345678);
  out.F32(-1.5f);
  out.F32(3.25e7f);
  std::istringstream in = Stream(out);
  EXPECT_EQ(ReadInt32(in), -2);
  EXPECT_EQ(ReadInt32(in), 0x12345678);
  EXPECT_EQ(ReadFloat(in), -1.5f);
  EXPECT_EQ(ReadFloat(in), 3.25e7f);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(ReadInt32(in), 0) << "nothing left";
  EXPECT_TRUE(in.fail());
}

TEST(StreamReaders, AValueCutByTheEndOfTheStreamFailsTheStream) {
  // The length is given explicitly: two bytes, where an integer needs four.
  std::istringstream in(std::string("\x01\x02", 2));
  ReadInt32(in);
  EXPECT_TRUE(in.fail());
}

TEST(StreamReaders, StringsAreCutAt255CharactersAndTheRestSkipped) {
  platform::ByteWriter out;
  out.CString("Models\\f86");
  out.CString(std::string(300, 'x'));
  out.CString("");
  out.CString("next");
  out.Raw("tail", 4);  // no terminator: the end of the stream ends it
  std::istringstream in = Stream(out);

  char text[kStreamStringSize];
  ReadString(in, text);
  EXPECT_STREQ(text, "Models\\f86");
  ReadString(in, text);
  // Of the 300 characters 255 are kept; the other 45 and the terminator must be consumed, or the
  // next read would return them instead of the empty string.
  EXPECT_EQ(std::string(text), std::string(255, 'x'));
  ReadString(in, text);
  EXPECT_STREQ(text, "");
  ReadString(in, text);
  EXPECT_STREQ(text, "next") << "the rest of the long string was skipped";
  ReadString(in, text);
  EXPECT_STREQ(text, "tail");
  EXPECT_TRUE(in.eof());
}

TEST(StreamReaders, FileNamesThatLeaveTheDataFoldersAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Two dots are refused only as a whole path part, with either slash and also at the end; inside
  // a name, as in "a..b", they pass.
  const Case cases[] = {
      {"Models\\f86", true},       {"KelvoData\\RelArtWork.tmr", true}, {"a..b\\c", true},
      {"..\\secret", false},       {"Models\\..\\..\\x", false},        {"Models/../x", false},
      {"\\etc\\passwd", false},    {"/etc/passwd", false},              {"C:\\Windows", false},
      {"", false},                 {"Models\\..", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeDataPath(c.name), c.safe) << c.name;
    platform::ByteWriter out;
    out.CString(c.name);
    std::istringstream in = Stream(out);
    // Filled beforehand to show that a refused name leaves an empty string and not the old text.
    char text[kStreamStringSize] = "stale";
    EXPECT_EQ(ReadFileName(in, text), c.safe ? 1 : 0) << c.name;
    EXPECT_STREQ(text, c.safe ? c.name : "") << c.name;
  }
}

}  // namespace
