#pragma once
// A memo the writer's threads share: each key's value is made once, by the
// first thread to ask for it, and kept until the memo goes; a thread asking
// for a value that another thread is making waits for it, while values of
// other keys are made at the same time.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>

namespace writers {

template <class Key, class Value>
class MadeOnce {
 public:
  // The key's value, made by `make` if no thread has made it yet.
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    Entry& entry = EntryOf(key);
    std::call_once(entry.made, [&] { entry.value.emplace(make()); });
    return *entry.value;
  }

  // How many keys have been asked for.
  size_t Size() {
    const std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  struct Entry {
    std::once_flag made;
    std::optional<Value> value;
  };

  Entry& EntryOf(const Key& key) {
    const std::lock_guard lock(mutex_);
    return entries_[key];
  }

  std::mutex mutex_;
  std::map<Key, Entry> entries_;  // never erased, so a reference holds
};

}  // namespace writers
