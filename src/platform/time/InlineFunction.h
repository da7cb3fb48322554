#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Capacity>
class InlineFunction;

// A callable kept inside the object, never on the heap: one that does not fit does not compile.
// For the calls made many times a second, where a std::function would allocate its capture.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() = default;

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
    InlineFunction(F&& f) {  // implicit, as std::function's
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(std::max_align_t),
                      "the callable does not fit; raise the capacity");
        ::new (storage_) Stored(std::forward<F>(f));
        call_ = &Call<Stored>;
        ops_ = &kOps<Stored>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    R operator()(Args... args) { return call_(storage_, std::forward<Args>(args)...); }

    void Reset() {
        if (ops_ == nullptr) return;
        ops_->destroy(storage_);
        call_ = nullptr;
        ops_ = nullptr;
    }

  private:
    // Small plain arguments (a tween's eased time) are passed in registers, not through memory.
    template <class A>
    using Passed = std::conditional_t<std::is_trivially_copyable_v<A> && sizeof(A) <= 16, A, A&&>;
    using CallFn = R (*)(void*, Passed<Args>...);
    template <class F>
    static R Call(void* f, Passed<Args>... args) {
        return (*static_cast<F*>(f))(std::forward<Args>(args)...);
    }

    // What is done less often than a call goes through one table per callable type.
    struct Ops {
        void (*relocate)(void* from, void* to);
        void (*destroy)(void*);
    };
    template <class F>
    static constexpr Ops kOps{
        [](void* from, void* to) {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* f) { static_cast<F*>(f)->~F(); },
    };

    void TakeFrom(InlineFunction& other) noexcept {
        if (other.ops_ == nullptr) return;
        other.ops_->relocate(other.storage_, storage_);
        call_ = std::exchange(other.call_, nullptr);
        ops_ = std::exchange(other.ops_, nullptr);
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    CallFn call_ = nullptr;
    const Ops* ops_ = nullptr;
};

}  // namespace platform
