// The result-code texts of the framework and its last error string.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "render/framework/d3d_app_errors.h"

namespace {

// Checks the table of result codes and texts behind D3DAppErrorToString, and the buffer that holds
// the last error string. The table must have unique codes and names, a text in each row and a
// fixed number of rows per name prefix. Lookups must return the row's own text, or a fixed one for
// unknown codes.
TEST(D3DAppErrors, TableHoldsEachCodeOnceInItsFourBlocks) {
  int count = 0;
  const D3DAppErrorText* table = D3DAppErrorTable(&count);
  EXPECT_EQ(count, 130);
  std::set<uint32_t> codes;
  int directDraw = 0, immediate = 0, retained = 0;
  for (int i = 0; i < count; ++i) {
    // insert reports false for a code already seen. A repeated code would leave one row that a
    // lookup by code could not reach.
    EXPECT_TRUE(codes.insert(table[i].Code).second) << std::hex << table[i].Code;
    std::string name = table[i].Name;
    // rfind with position 0 tests for a prefix. The three counted prefixes make up 86 + 26 + 13 =
    // 125 of the 130 rows.
    if (name.rfind("DDERR_", 0) == 0) ++directDraw;
    if (name.rfind("D3DERR_", 0) == 0) ++immediate;
    if (name.rfind("D3DRMERR_", 0) == 0) ++retained;
    EXPECT_STREQ(D3DAppErrorToString(table[i].Code), table[i].Text);
  }
  EXPECT_EQ(directDraw, 86);
  EXPECT_EQ(immediate, 26);
  EXPECT_EQ(retained, 13);
  // The 30 consecutive DirectDraw codes.
  for (uint32_t code = 0x88760230; code <= 0x8876024D; ++code) EXPECT_TRUE(codes.count(code)) << std::hex << code;
}

TEST(D3DAppErrors, TellingRows) {
  // Texts are compared to the letter. Two different codes share the out-of-memory text, some rows
  // have their own name as text, and the last two codes are not in the table.
  const std::pair<uint32_t, const char*> cases[] = {
      {0x00000000, "No error."},
      {0x80004001, "Action not supported."},
      {0x8007000E, "DirectDraw does not have enough memory to perform the operation."},
      {0x8876017C, "DirectDraw does not have enough memory to perform the operation."},
      {0x80070057, "One or more of the parameters passed to the function are incorrect."},
      {0x887601C2, "Access to this surface is being refused because the surface memory is gone. The "
                   "DirectDrawSurface object representing this surface should have Restore called on it."},
      {0x8876021C, "Informs DirectDraw that the previous Blt which is transfering information to or from this "
                   "Surface is incomplete."},
      {0x887600B4, "Operation could not be carried out because there is no alpha accleration hardware present or "
                   "available."},
      {0x88760180, "Can only have ony color key active at one time for overlays."},
      {0x887602CC, "D3DERR_EXECUTE_FAILED"},
      {0x88760313, "The file was not found."},
      {0x88760319, "D3DRMERR_UNABLETOEXECUTE"},
      {0x12345678, "Unrecognized error value."},
      {0x887602D6, "Unrecognized error value."},
  };
  for (auto [code, text] : cases) EXPECT_STREQ(D3DAppErrorToString(code), text) << std::hex << code;
}

TEST(D3DAppErrors, ErrorStringIsCutAndEndsTheLine) {
  D3DAppSetErrorString("Create D3D device failed.\n%s", D3DAppErrorToString(0x887601C2));
  // Copied at once, since the next call replaces the stored string.
  std::string text = D3DAppLastErrorString();
  EXPECT_EQ(text.substr(0, 26), "Create D3D device failed.\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  std::string longText(400, 'x');
  D3DAppSetErrorString("%s", longText.c_str());
  // 253 characters, the two of the line end and the terminating null make 256 bytes. The cut
  // leaves room for the line end, so long texts keep it.
  EXPECT_EQ(std::string(D3DAppLastErrorString()), std::string(253, 'x') + "\r\n");
}

TEST(D3DAppErrors, EveryRowHasItsOwnNameAndAText) {
  int count = 0;
  const D3DAppErrorText* table = D3DAppErrorTable(&count);
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    // Stops the test on a null name, because building a std::string from one below is undefined.
    ASSERT_NE(table[i].Name, nullptr) << i;
    ASSERT_NE(table[i].Text, nullptr) << table[i].Name;
    EXPECT_TRUE(names.insert(table[i].Name).second) << table[i].Name;
    EXPECT_GT(std::strlen(table[i].Text), 0u) << table[i].Name;
  }
}

}  // namespace
