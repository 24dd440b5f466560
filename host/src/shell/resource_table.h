/*
 * Hands out ids for shared native objects and gives the objects back by id and type; one mutex
 * guards the map and the counter.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace kelvara {

// Native objects the page holds by resource id ("plugin:resources|close" releases one).
class ResourceTable {
 public:
  template <class T>
  std::uint32_t add(std::shared_ptr<T> object) {
    std::lock_guard lock(mutex_);
    // Closing 1 and adding again gives 2, so a stale id does not reach the newer object.
    std::uint32_t rid = next_++;
    objects_[rid] = Entry{std::move(object), &typeid(T)};
    return rid;
  }
  template <class T>
  std::shared_ptr<T> get(std::uint32_t rid) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(rid);
    // The cast from a void pointer checks nothing, so T must be exactly the type recorded by add;
    // a base class does not match.
    if (it == objects_.end() || *it->second.type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(it->second.object);
  }
  bool close(std::uint32_t rid) {
    std::lock_guard lock(mutex_);
    // Drops the table's reference only; a pointer handed out by get keeps the object alive.
    return objects_.erase(rid) > 0;
  }

 private:
  std::mutex mutex_;
  struct Entry {
    std::shared_ptr<void> object;
    const std::type_info* type;
  };
  std::map<std::uint32_t, Entry> objects_;
  std::uint32_t next_ = 1;
};

}  // namespace kelvara
