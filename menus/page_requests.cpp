// The one page request queue shared by all pages: up to 10 requests (kind
// 0..4, a name of up to 49 characters, a value and a second value), oldest
// first. Pages hand small results to each other through it.

#include <cstring>

#include "menus/menu_page.h"

namespace {

constexpr int32_t kMaxRequests = 10;
constexpr int32_t kMaxKind = 4;
constexpr int32_t kRequestNameSize = 50;

struct PageRequestQueue {
  int32_t Kinds[kMaxRequests] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t Count = 0;
  char Names[kMaxRequests][kRequestNameSize] = {};
  int32_t Values[kMaxRequests] = {};
  int32_t Values2[kMaxRequests] = {};
};

PageRequestQueue queue;

bool IsQueued(int32_t index) { return index >= 0 && index < queue.Count; }

}  // namespace

void CMenuPage::ResetRequests() {
  for (int32_t& kind : queue.Kinds) kind = -1;
  queue.Count = 0;
}

void CMenuPage::PushRequest(int32_t kind, const char* name, int32_t value, int32_t value2) {
  if (queue.Count >= kMaxRequests || kind < 0 || kind > kMaxKind) return;
  const int32_t i = queue.Count++;
  queue.Kinds[i] = kind;
  // Longer names are cut to the slot, which always ends the name.
  const char* text = name ? name : "";
  const size_t length = strnlen(text, kRequestNameSize - 1);
  std::memcpy(queue.Names[i], text, length);
  queue.Names[i][length] = '\0';
  queue.Values[i] = value;
  queue.Values2[i] = value2;
}

int32_t CMenuPage::FindRequest(int32_t kind) {
  for (int32_t i = 0; i < queue.Count; ++i) {
    if (queue.Kinds[i] == kind) return i;
  }
  return -1;
}

const char* CMenuPage::GetRequestName(int32_t index) { return IsQueued(index) ? queue.Names[index] : ""; }

int32_t CMenuPage::GetRequestValue(int32_t index) { return IsQueued(index) ? queue.Values[index] : 0; }

void CMenuPage::RemoveRequest(int32_t index) {
  if (!IsQueued(index)) return;
  for (int32_t i = index; i + 1 < queue.Count; ++i) {
    queue.Kinds[i] = queue.Kinds[i + 1];
    std::memcpy(queue.Names[i], queue.Names[i + 1], kRequestNameSize);
    queue.Values[i] = queue.Values[i + 1];
    queue.Values2[i] = queue.Values2[i + 1];
  }
  --queue.Count;
  queue.Kinds[queue.Count] = -1;
}
