/*
 * Implements NK2ROW, which either views a slice stored elsewhere or holds its entries in m_own.
 * Copies and moves point m_first at their own storage when the source owned its entries, and at
 * the shared slice otherwise. Lookups binary-search the entries, which are sorted by id.
 */
#include "nk2/NK2Records.h"

#include <algorithm>
#include <stdexcept>

NK2ROW& NK2ROW::operator=(const NK2ROW& other)
{
    if (this == &other)
        return *this;
    m_own = other.m_own;
    // Pointing at other.m_own would leave this row dangling once the other row changes or goes.
    m_first = m_own.empty() ? other.m_first : m_own.data();
    m_count = other.m_count;
    return *this;
}

NK2ROW& NK2ROW::operator=(NK2ROW&& other) noexcept
{
    if (this == &other)
        return *this;
    const bool owned = !other.m_own.empty();
    m_own = std::move(other.m_own);
    m_first = owned ? m_own.data() : other.m_first;
    m_count = other.m_count;
    // The source is emptied, so it neither views the slice nor owns entries afterwards.
    other.clear();
    return *this;
}

NK2ROW::const_iterator NK2ROW::find(key_type id) const
{
    const const_iterator it =
        std::lower_bound(begin(), end(), id, [](const value_type& entry, key_type key) { return entry.first < key; });
    return it != end() && it->first == id ? it : end();
}

const NK2PROPERTY& NK2ROW::at(key_type id) const
{
    const const_iterator it = find(id);
    if (it == end())
        throw std::out_of_range("NK2ROW::at");
    return it->second;
}

NK2PROPERTY& NK2ROW::operator[](key_type id)
{
    if (m_own.empty() && m_count > 0)
        m_own.assign(begin(), end());  // a slice is copied before it changes
    auto it = std::lower_bound(m_own.begin(), m_own.end(), id,
                               [](const value_type& entry, key_type key) { return entry.first < key; });
    if (it == m_own.end() || it->first != id)
        it = m_own.insert(it, value_type(id, NK2PROPERTY()));
    // insert may reallocate, so the view is refreshed after every call.
    m_first = m_own.data();
    m_count = m_own.size();
    return it->second;
}

void NK2ROW::clear()
{
    std::vector<value_type>().swap(m_own);
    m_first = nullptr;
    m_count = 0;
}
