/*
 * Builds the table export's text: a fixed header line, and for each row one field per column
 * followed by a comma, ending in CRLF. Field text becomes UTF-8, then gets the formula guard, then
 * quoting when needed.
 */
#include "nk2/CsvExport.h"

#include "fw/Utf.h"
#include "nk2/ColumnProperties.h"
#include "nk2/PropertyText.h"

std::string CsvHeaderLine()
{
    return "Search String,Display Name,Address Type,Email/Exchange String,SMTP Address,Account Name,Entry ID,"
           "DropDown Name,\r\n";
}

std::string CsvField(const std::u16string& value)
{
    std::string text = fw::Utf16ToUtf8(value);
    if (!text.empty()) {
        const char first = text[0];
        if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r')
            text.insert(text.begin(), '\'');
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a field is doubled, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvDataLine(const NK2ROW& row)
{
    std::string line;
    for (int k = 0; k < kColumnCount; ++k) {
        const NK2PROPERTY* prop = ColumnProperty(row, k);
        // A missing property leaves its field empty, but the comma still stands, so later columns
        // keep their places.
        if (prop)
            line += CsvField(PropertyText(*prop));
        line += ',';
    }
    line += "\r\n";
    return line;
}
