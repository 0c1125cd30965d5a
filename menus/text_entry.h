#pragma once
// A typed-text field attached to a page (the pilot logon page, the
// multiplayer page). The page delivers its characters, keeps Length and the
// terminator in step, restores the field's background from FieldRect and
// writes the text.

#include <cstdint>

#include "menus/menu_page.h"

class CTextEntry : public CPageAttachment {
 public:
  static constexpr int kTextSize = 23;

  // Empty text, not active, field and row 0.
  CTextEntry() = default;
  // Empty text; the active flag, the field and the row stay.
  void Clear();
  bool TakesTyping() const override { return bActive != 0; }

  int32_t bActive = 0;
  char LastChar = 0;
  char szText[kTextSize] = "";
  int32_t Length = 0;
  int32_t FieldRect[4] = {};  // left, top, right, bottom on the page's work surface
  int32_t Row = 0;
};
