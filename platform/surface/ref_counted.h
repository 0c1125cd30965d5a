#pragma once
// Reference counting for the objects of the 2D layer (surfaces, palettes):
// they are made with one reference and deleted when the last is released,
// so an object attached to another lives as long as either holder needs it.

namespace platform {

class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  int AddRef() { return ++references_; }
  int Release() {
    int left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~RefCounted() = default;

 private:
  int references_ = 1;
};

// Gives back the holder's reference, if it has one, and clears its pointer.
template <typename Object>
void ReleaseAndClear(Object*& object) {
  if (object) object->Release();
  object = nullptr;
}

}  // namespace platform
