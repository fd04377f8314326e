/*
 * Turns wide strings into UTF-8 and builds JSON text by plain string appending. JsonString quotes
 * and escapes one value. JsonObject collects "key":value pairs in m_body, and Str wraps them in
 * braces. JsonArray joins items that are already JSON. The print helpers write the bytes to stdout
 * or stderr and flush at once, so a reader gets each line as soon as it is printed.
 */
#include "Json.h"

#include <cstdio>

namespace e2e {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    // The first call only measures: with a null buffer it returns the byte count, e.g. 3 for a
    // single euro sign. The second call fills a string of exactly that size. A failed measure
    // gives 0 and so an empty result.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size, nullptr,
                        nullptr);
    return out;
}

std::string JsonString(const std::wstring& text)
{
    std::string out = "\"";
    for (char c : Utf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string HwndText(HWND hwnd)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(hwnd)));
    return text;
}

void JsonObject::Key(const char* key)
{
    // A comma goes before every key but the first, so the chained Add calls need no separator
    // handling of their own.
    if (!m_body.empty())
        m_body += ",";
    m_body += "\"";
    m_body += key;
    m_body += "\":";
}

JsonObject& JsonObject::Add(const char* key, const std::wstring& text)
{
    Key(key);
    m_body += JsonString(text);
    return *this;
}

JsonObject& JsonObject::Add(const char* key, long long number)
{
    Key(key);
    m_body += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::AddBool(const char* key, bool value)
{
    Key(key);
    m_body += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::AddRaw(const char* key, const std::string& json)
{
    Key(key);
    m_body += json;
    return *this;
}

std::string JsonArray(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

void Print(const std::string& utf8)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void PrintLine(const std::string& utf8) { Print(utf8 + "\n"); }

void PrintLine(const std::wstring& text) { PrintLine(Utf8(text)); }

void PrintError(const std::wstring& text)
{
    std::string line = Utf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace e2e
