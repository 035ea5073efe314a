#pragma once
// Fixed-size multi-dimensional arrays of the data model.
//
// CFixedArray<T, 50, 115> is a plain nested std::array, indexed [50][115]; it lives inside the
// object that owns it. CHeapArray has the same shape and indexing but keeps its elements in a
// separately allocated, zero-filled block, for the result arrays too large to sit in an object.
// Both are bounds-checked in debug builds (_GLIBCXX_ASSERTIONS).

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace detail {
template <class T, std::size_t N, std::size_t... Rest> struct CNestedArray {
    using type = std::array<typename CNestedArray<T, Rest...>::type, N>;
};
template <class T, std::size_t N> struct CNestedArray<T, N> { using type = std::array<T, N>; };
} // namespace detail

template <class T, std::size_t... N>
using CFixedArray = typename detail::CNestedArray<T, N...>::type;

template <class T, std::size_t N0, std::size_t... Rest> class CHeapArray {
    static_assert(std::is_trivially_copyable_v<T>, "the block is filled and copied bytewise");
    using Block = CFixedArray<T, N0, Rest...>;

public:
    static constexpr std::size_t kElements = (N0 * ... * Rest);

    CHeapArray() : m_block(Allocate()) {}
    CHeapArray(const CHeapArray& other) : m_block(Allocate()) {
        std::memcpy(m_block.get(), other.m_block.get(), sizeof(Block));
    }
    CHeapArray& operator=(const CHeapArray& other) {
        if (this != &other)
            std::memcpy(m_block.get(), other.m_block.get(), sizeof(Block));
        return *this;
    }
    CHeapArray(CHeapArray&&) = delete;
    CHeapArray& operator=(CHeapArray&&) = delete;

    auto& operator[](std::size_t i) { return (*m_block)[i]; }
    const auto& operator[](std::size_t i) const { return (*m_block)[i]; }

    T* data() { return reinterpret_cast<T*>(m_block.get()); }
    const T* data() const { return reinterpret_cast<const T*>(m_block.get()); }

    // Back to all zeros. A fresh zero block costs no page touches, unlike writing zeros.
    void Clear() { m_block = Allocate(); }

private:
    struct CFree {
        void operator()(Block* p) const { std::free(p); }
    };
    static std::unique_ptr<Block, CFree> Allocate() {
        // calloc hands out zeroed pages without touching them, so an unused result block costs
        // address space only. All-zero bytes are 0 for the integer and floating types used here.
        void* p = std::calloc(1, sizeof(Block));
        if (!p)
            throw std::bad_alloc();
        return std::unique_ptr<Block, CFree>(static_cast<Block*>(p));
    }
    std::unique_ptr<Block, CFree> m_block;
};

namespace detail {
template <class A> struct CIsStdArray : std::false_type {};
template <class T, std::size_t N> struct CIsStdArray<std::array<T, N>> : std::true_type {};
} // namespace detail

// Sets every element of a (possibly nested) std::array to value.
template <class A, class V> void FillAll(A& a, const V& value) {
    if constexpr (detail::CIsStdArray<A>::value) {
        for (auto& e : a)
            FillAll(e, value);
    } else {
        a = value;
    }
}
