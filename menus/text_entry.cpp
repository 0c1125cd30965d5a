/*
 * Empties a typed-text field, resetting its terminator and its length together.
 */
#include "menus/text_entry.h"

void CTextEntry::Clear() {
  szText[0] = '\0';
  Length = 0;
}
