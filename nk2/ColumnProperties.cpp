/*
 * Maps a grid column to the row's property, falling back to the alternative entry id for column 6.
 */
#include "nk2/ColumnProperties.h"

#include "nk2/PropertyText.h"

const NK2PROPERTY* ColumnProperty(const NK2ROW& row, int column)
{
    const NK2PROPERTY* prop = FindProperty(row, kColumnPropIds[column]);
    if (!prop && column == kEntryIdColumn)
        prop = FindProperty(row, kPropIdEntryIdAlt);
    return prop;
}
