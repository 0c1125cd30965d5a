#pragma once
// The devices of one cockpit view in creation order: a doubly linked list
// with head and tail. The list frees its nodes; the view deletes the devices.

class CDevice;

struct DeviceNode {
  CDevice* pDevice = nullptr;
  DeviceNode* pNext = nullptr;
  DeviceNode* pPrev = nullptr;
};

class DeviceList {
 public:
  DeviceList() = default;
  ~DeviceList() { Clear(); }
  DeviceList(const DeviceList&) = delete;
  DeviceList& operator=(const DeviceList&) = delete;

  // Links the device at the tail; null (the device not listed) when no node
  // can be allocated.
  DeviceNode* Append(CDevice* device);
  // Frees every node; the devices stay.
  void Clear();

  template <class Visit>
  void ForEach(Visit visit) const {
    for (DeviceNode* node = pHead; node; node = node->pNext) visit(node->pDevice);
  }

  DeviceNode* pHead = nullptr;
  DeviceNode* pTail = nullptr;
};

// Test hook: how many list nodes may still be allocated before every further
// allocation fails; negative (the default) never fails.
inline int DeviceNodesBeforeFailure = -1;
