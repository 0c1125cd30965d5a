#pragma once
// The doubly linked lists of the world: nodes {item, next, previous} with a
// head and a tail, items appended at the tail. The lists never own their
// items; the world decides what to delete.

#include <cstdint>
#include <new>
#include <utility>

template <class T>
struct WorldListNode {
  T* pItem = nullptr;
  WorldListNode* pNext = nullptr;
  WorldListNode* pPrev = nullptr;
};

template <class T>
struct WorldList {
  using Node = WorldListNode<T>;

  // The new tail node, or null when no node could be allocated.
  Node* Append(T* item) {
    Node* node = new (std::nothrow) Node{item, nullptr, pTail};
    if (!node) return nullptr;
    if (pTail) {
      pTail->pNext = node;
    } else {
      pHead = node;
    }
    pTail = node;
    return node;
  }

  // Takes the node out of the list, fixing head and tail, and frees it.
  void Unlink(Node* node) {
    if (node->pPrev) {
      node->pPrev->pNext = node->pNext;
    } else {
      pHead = node->pNext;
    }
    if (node->pNext) {
      node->pNext->pPrev = node->pPrev;
    } else {
      pTail = node->pPrev;
    }
    delete node;
  }

  Node* Find(const T* item) const {
    for (Node* node = pHead; node; node = node->pNext) {
      if (node->pItem == item) return node;
    }
    return nullptr;
  }

  // Frees every node; the items are left alone.
  void FreeNodes() {
    while (pHead) Unlink(pHead);
  }

  // Repeated passes over the list, swapping the items of neighbours that are
  // out of order, until a pass swaps nothing. `outOfOrder(a, b)` says that a
  // must come after b; neighbours with equal keys are never swapped.
  template <class OutOfOrder>
  void BubbleSort(OutOfOrder outOfOrder) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (Node* node = pHead; node && node->pNext; node = node->pNext) {
        if (outOfOrder(*node->pItem, *node->pNext->pItem)) {
          std::swap(node->pItem, node->pNext->pItem);
          swapped = true;
        }
      }
    }
  }

  bool Empty() const { return pHead == nullptr; }

  Node* pHead = nullptr;
  Node* pTail = nullptr;
};
