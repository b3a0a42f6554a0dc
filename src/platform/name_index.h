// An index from the hash of a name to a small number (a line or a section), for names that stay in
// the text they were found in. Owned by one ProfileFile; not thread-safe.
#pragma once

#include <cstddef>
#include <vector>

namespace vx {

// Open addressing with linear probing over {hash, value} slots. The index keeps no copy of the
// names: the caller tells whether the name behind a value is the one it looks for, which is asked
// only when the whole hash matches. Growing reuses the stored hashes, so it never looks at a name.
class NameIndex {
public:
    // Makes room for n names without growing.
    void reserve(std::size_t n)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * n)
            capacity *= 2;
        if (capacity > m_slots.size())
            rebuild(capacity);
    }

    // The value of the name with this hash for which matches(value) holds, or -1.
    template <typename Matches>
    int find(std::size_t hash, const Matches& matches) const
    {
        if (m_slots.empty())
            return -1;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.value < 0)
                return -1;
            if (slot.hash == hash && matches(slot.value))
                return slot.value;
        }
    }

    // Adds a name that find() does not know.
    void insert(std::size_t hash, int value)
    {
        if (2 * (m_count + 1) > m_slots.size())
            rebuild(m_slots.empty() ? 16 : 2 * m_slots.size());
        place(hash, value);
        ++m_count;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        int value = -1; // -1: free
    };

    void place(std::size_t hash, int value)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash & mask;
        while (m_slots[i].value >= 0)
            i = (i + 1) & mask;
        m_slots[i] = {hash, value};
    }

    void rebuild(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.value >= 0)
                place(slot.hash, slot.value);
        }
    }

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_count = 0;
};

} // namespace vx
