#include "nk2/BinaryText.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "fw/AnsiText.h"
#include "nk2/NK2Records.h"

namespace {

void* CopyText(const char16_t* text, std::size_t units, std::uint32_t& textSize)
{
    textSize = 0;
    // Text larger than 4 GiB cannot be described by the size field.
    if (units == 0 || units > 0x7FFFFFFFu)
        return nullptr;
    void* buffer = std::malloc(units * sizeof(char16_t));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, text, units * sizeof(char16_t));
    textSize = static_cast<std::uint32_t>(units * sizeof(char16_t));
    return buffer;
}

void* EntryIdToHex(const unsigned char* data, std::uint32_t dataSize, std::uint32_t& textSize)
{
    static const char16_t kDigits[] = u"0123456789ABCDEF";
    textSize = 0;
    if (dataSize > 0x3FFFFFFFu)
        return nullptr;
    auto* text = static_cast<char16_t*>(std::malloc(static_cast<std::size_t>(dataSize) * 4));
    if (!text)
        return nullptr;
    for (std::uint32_t i = 0; i < dataSize; ++i) {
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 0x0F];
    }
    textSize = dataSize * 4;
    return text;
}

}  // namespace

void* ConvertBinaryData(std::uint16_t propId, const void* data, std::uint32_t dataSize, std::uint32_t& textSize)
{
    textSize = 0;
    if (dataSize == 0 || !data)
        return nullptr;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (propId == kPropIdEntryId || propId == kPropIdEntryIdAlt)
        return EntryIdToHex(bytes, dataSize, textSize);

    const void* zero = std::memchr(bytes, 0, dataSize);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - bytes) : dataSize;
    std::u16string text;
    if (!fw::AnsiToUtf16(reinterpret_cast<const char*>(bytes), length, text))
        return nullptr;
    return CopyText(text.data(), text.size(), textSize);
}
