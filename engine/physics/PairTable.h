#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The set of current contacts: open addressing with linear probing over 8-byte keys, deleted by
// backward shifting (no tombstones), so a sweep over all contacts reads one compact array.
// A key holds the two collider slots (lower first) and, in bit 0, whether the pair was seen
// in the step under way.
class PairTable {
public:
    static uint64_t Key(uint32_t a, uint32_t b) {
        uint32_t lo = a < b ? a : b, hi = a < b ? b : a;
        return (uint64_t{lo} << 32) | (uint64_t{hi} << 1);
    }
    static uint32_t First(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t Second(uint64_t key) { return static_cast<uint32_t>(key & 0xFFFFFFFFu) >> 1; }

    PairTable() { Resize(1024); }

    std::size_t Size() const { return used_; }

    void Prefetch(uint64_t key) const {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&table_[Home(key)]);
#endif
    }

    // Marks the pair seen; true when it was not in the table (it is added).
    bool Touch(uint64_t key) {
        std::size_t i = Home(key);
        for (;;) {
            uint64_t& e = table_[i];
            if ((e & ~uint64_t{1}) == key) {
                e |= 1;
                return false;
            }
            if (e == kEmpty) {
                e = key | 1;
                if (++used_ * 10 > table_.size() * 6) Resize(table_.size() * 2);
                return true;
            }
            i = (i + 1) & mask_;
        }
    }

    // decide(key) is asked about each entry not seen in this step and returns true to drop it;
    // seen bits are cleared. First a branch-free pass clears the bits and lists the unseen
    // entries, in scan order from an empty slot (so no cluster wraps past the start); then
    // they are decided last first, so a deletion, which only pulls entries back from later in
    // the cluster, never moves one still to be decided.
    template <class Decide>
    void Sweep(Decide&& decide) {
        std::size_t start = 0;
        while (table_[start] != kEmpty) ++start;
        const std::size_t n = table_.size();
        unseen_.resize(n);
        uint32_t* out = unseen_.data();
        std::size_t count = 0;
        for (std::size_t step = 0; step < n; ++step) {
            std::size_t i = (start + step) & mask_;
            uint64_t e = table_[i];
            table_[i] = e & ~uint64_t{1};
            out[count] = static_cast<uint32_t>(i);
            count += (e != kEmpty) & ((e & 1) == 0);
        }
        while (count > 0) {
            std::size_t i = out[--count];
            if (decide(table_[i])) EraseAt(i);
        }
    }

private:
    static constexpr uint64_t kEmpty = 0;

    std::size_t Home(uint64_t key) const {
        return static_cast<std::size_t>(((key & ~uint64_t{1}) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void EraseAt(std::size_t i) {
        std::size_t j = i;
        for (;;) {
            j = (j + 1) & mask_;
            uint64_t e = table_[j];
            if (e == kEmpty) break;
            std::size_t k = Home(e);
            bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (!stays) {
                table_[i] = e;
                i = j;
            }
        }
        table_[i] = kEmpty;
        --used_;
    }

    void Resize(std::size_t capacity) {
        std::vector<uint64_t> old;
        old.swap(table_);
        table_.assign(capacity, kEmpty);
        mask_ = capacity - 1;
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        used_ = 0;
        for (uint64_t e : old)
            if (e != kEmpty) {
                std::size_t i = Home(e);
                while (table_[i] != kEmpty) i = (i + 1) & mask_;
                table_[i] = e;
                ++used_;
            }
    }

    std::vector<uint64_t> table_;
    std::vector<uint32_t> unseen_;
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t used_ = 0;
};

}  // namespace Engine
