#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace platform {

// One pointer per type, for the instances an engine publishes to class-wide game code (the
// registered singletons, the latest pool of each kind). Each type gets a small index the first
// time any table uses it, so a lookup is one bounds check and a load.
class InstanceSlots {
  public:
    template <class T>
    [[nodiscard]] T* Get() const {
        const std::size_t index = IndexOf<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index]) : nullptr;
    }

    template <class T>
    void Set(T* instance) {
        const std::size_t index = IndexOf<T>();
        if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
        slots_[index] = instance;
    }

    // Empties the slot only while it still holds this instance, so a newer one stays.
    template <class T>
    void Clear(const T* instance) {
        if (Get<T>() == instance) Set<T>(nullptr);
    }

  private:
    static std::size_t NextIndex() {
        static std::atomic<std::size_t> next{0};
        return next++;
    }
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<void*> slots_;
};

}  // namespace platform
