// The order of grid rows by one column: texts compared unit by unit after
// case folding, a shorter text before a longer one that starts with it, and
// rows with equal texts kept in the order they were added.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

class GridRowStore;

// True when row a comes before row b by the given column and direction.
bool GridRowBefore(const GridRowStore& store, int column, bool ascending, std::uint32_t a, std::uint32_t b);

// Sorts the row indices in place into that same order.
void SortGridRows(std::vector<std::uint32_t>& rows, const GridRowStore& store, int column, bool ascending);

// Merges rows already sorted into a sorted list; every added row was added
// to the store after every row of the list.
void MergeGridRows(std::vector<std::uint32_t>& list, const std::vector<std::uint32_t>& added,
                   const GridRowStore& store, int column, bool ascending);

}  // namespace kit
