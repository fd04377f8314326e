/*
 * Builds a vCard from a cache row. The e-mail and the name each take the first non-empty text
 * among their columns. Each value is escaped and converted to UTF-8, and the card is written as
 * four CRLF lines. A row whose columns give neither text yields no card.
 */
#include "nk2/VCardExport.h"

#include "fw/Utf.h"
#include "nk2/ColumnProperties.h"
#include "nk2/PropertyText.h"

namespace {

std::u16string ColumnText(const NK2ROW& row, int column)
{
    const NK2PROPERTY* prop = ColumnProperty(row, column);
    // A missing column reads as empty, so the choice falls through to the next column.
    return prop ? PropertyText(*prop) : std::u16string();
}

std::u16string FirstNonEmpty(std::initializer_list<std::u16string> texts)
{
    for (const auto& t : texts)
        if (!t.empty())
            return t;
    return std::u16string();
}

}  // namespace

std::optional<VCardContent> VCardContentOf(const NK2ROW& row)
{
    VCardContent card;
    card.email = FirstNonEmpty({ColumnText(row, kSmtpAddressColumn), ColumnText(row, kEmailColumn),
                                ColumnText(row, kSearchStringColumn)});
    // The e-mail is the last fallback, so a row with only an address is named by that address.
    card.name = FirstNonEmpty({ColumnText(row, kDisplayNameColumn), ColumnText(row, kDropDownNameColumn), card.email});
    if (card.email.empty() && card.name.empty())
        return std::nullopt;
    return card;
}

std::string EscapeVCardValue(const std::u16string& value)
{
    std::u16string escaped;
    escaped.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char16_t c = value[i];
        switch (c) {
        case u'\\': escaped += u"\\\\"; break;
        case u',': escaped += u"\\,"; break;
        case u';': escaped += u"\\;"; break;
        case u'\r':
            // A CR LF pair becomes one \n, not two.
            if (i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
            escaped += u"\\n";
            break;
        case u'\n': escaped += u"\\n"; break;
        default: escaped += c; break;
        }
    }
    return fw::Utf16ToUtf8(escaped);
}

std::string VCardText(const VCardContent& content)
{
    std::string card = "BEGIN:VCARD\r\n";
    card += "EMAIL;CHARSET=utf-8:" + EscapeVCardValue(content.email) + "\r\n";
    card += "FN;CHARSET=utf-8:" + EscapeVCardValue(content.name) + "\r\n";
    card += "END:VCARD\r\n";
    return card;
}
