/*
 * Turns a cache row into grid texts, one cell for each column that has a property.
 */
#include "frame/RowToColumnTexts.h"

#include "nk2/PropertyText.h"

ColumnTexts RowToColumnTexts(const NK2ROW& row)
{
    ColumnTexts texts;
    bool placed = false;
    for (int k = 0; k < kColumnCount; ++k) {
        const NK2PROPERTY* prop = ColumnProperty(row, k);
        if (!prop)
            continue;
        // Values only in columns 2 and 5 fill cells 0 and 5, and cell 2 stays empty.
        texts[placed ? k : 0] = PropertyText(*prop);
        placed = true;
    }
    return texts;
}
