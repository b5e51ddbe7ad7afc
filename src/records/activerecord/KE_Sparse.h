#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// A value held on the heap only while it is not empty. Records are held by the
// hundred thousand and few of them ever carry an error message or an insert
// delegate, so each such member costs a pointer instead of the whole value. Copies
// copy the value.
template <class T>
class KE_Sparse {
public:
    KE_Sparse() = default;
    KE_Sparse(const KE_Sparse& o) : mValue(o.mValue ? std::make_unique<T>(*o.mValue) : nullptr) {}
    KE_Sparse(KE_Sparse&&) noexcept = default;
    KE_Sparse& operator=(const KE_Sparse& o)
    {
        if (this != &o)
            mValue = o.mValue ? std::make_unique<T>(*o.mValue) : nullptr;
        return *this;
    }
    KE_Sparse& operator=(KE_Sparse&&) noexcept = default;
    KE_Sparse& operator=(std::nullptr_t)
    {
        mValue.reset();
        return *this;
    }
    KE_Sparse& operator=(T value)
    {
        if (empty(value))
            mValue.reset();
        else if (mValue)
            *mValue = std::move(value);
        else
            mValue = std::make_unique<T>(std::move(value));
        return *this;
    }

    // The value, or an empty one.
    const T& get() const
    {
        static const T none{};
        return mValue ? *mValue : none;
    }
    explicit operator bool() const { return mValue != nullptr; }

private:
    static bool empty(const T& value)
    {
        if constexpr (requires { value.isEmpty(); })
            return value.isEmpty();
        else
            return !value;
    }
    std::unique_ptr<T> mValue;
};
