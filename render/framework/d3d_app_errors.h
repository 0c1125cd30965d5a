#pragma once
// Texts of the DirectX result codes and the framework's last error string.
// The framework never shows a message itself: a failing call formats its
// text here and returns 0; the shell shows the text.

#include <cstdint>

// One row of the result-code table.
struct D3DAppErrorText {
  uint32_t Code;
  const char* Name;
  const char* Text;
};

// The whole table, in code order within its four blocks: success and the
// general COM codes, DirectDraw, Direct3D immediate mode, retained mode.
const D3DAppErrorText* D3DAppErrorTable(int* count);

// The text of a result code; "Unrecognized error value." for any code that is
// not in the table.
const char* D3DAppErrorToString(uint32_t code);

// printf-style with integer and string conversions; at most 253 characters,
// then "\r\n".
void D3DAppSetErrorString(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* D3DAppLastErrorString();

// The result code of the last DirectX call that the framework made.
extern uint32_t D3DAppLastError;
