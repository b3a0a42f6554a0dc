// A square table of texts whose rows take memory only once they are used: the matrix cycle's marks,
// 255 x 255 texts of which a run uses the first 32 rows at most. Part of the settings record; UI
// thread only.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <memory>

namespace vx {

template <int N>
class TextRows {
public:
    using Row = std::array<QString, N>;

    TextRows() = default;
    TextRows(const TextRows& other) { *this = other; }
    TextRows& operator=(const TextRows& other)
    {
        if (this == &other)
            return *this;
        for (std::size_t r = 0; r < N; ++r) {
            if (other.m_rows[r])
                m_rows[r] = std::make_unique<Row>(*other.m_rows[r]);
            else
                m_rows[r].reset();
        }
        return *this;
    }
    TextRows(TextRows&&) noexcept = default;
    TextRows& operator=(TextRows&&) noexcept = default;

    static constexpr int size() { return N; }

    // A row not used before is made here, every text empty.
    Row& operator[](int r)
    {
        std::unique_ptr<Row>& row = m_rows[std::size_t(r)];
        if (!row)
            row = std::make_unique<Row>();
        return *row;
    }
    // A row never used reads as empty texts, without being made.
    const Row& operator[](int r) const
    {
        static const Row kEmpty{};
        const std::unique_ptr<Row>& row = m_rows[std::size_t(r)];
        return row ? *row : kEmpty;
    }

    // Every row in order, each made as it is reached.
    class Iterator {
    public:
        Iterator(TextRows* table, int r) : m_table(table), m_r(r) {}
        Row& operator*() const { return (*m_table)[m_r]; }
        Iterator& operator++()
        {
            ++m_r;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_r != other.m_r; }

    private:
        TextRows* m_table;
        int m_r;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, N); }

private:
    std::array<std::unique_ptr<Row>, N> m_rows;
};

} // namespace vx
