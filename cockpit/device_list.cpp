/*
 * Adds and frees the nodes of a view's device list, leaving the devices themselves alone.
 */
#include "cockpit/device_list.h"

#include <new>

DeviceNode* DeviceList::Append(CDevice* device) {
  // A counter of 2 lets two appends through, and the third returns null.
  if (DeviceNodesBeforeFailure == 0) return nullptr;
  if (DeviceNodesBeforeFailure > 0) --DeviceNodesBeforeFailure;
  DeviceNode* node = new (std::nothrow) DeviceNode{device, nullptr, pTail};
  if (!node) return nullptr;
  if (pTail) {
    pTail->pNext = node;
  } else {
    pHead = node;
  }
  pTail = node;
  return node;
}

void DeviceList::Clear() {
  while (pHead) {
    DeviceNode* next = pHead->pNext;
    delete pHead;
    pHead = next;
  }
  pTail = nullptr;
}
