// UTF-8 output for the driver: plain lines and a small JSON object builder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

std::string Utf8(const std::wstring& text);
std::string JsonString(const std::wstring& text);
std::string HwndText(HWND hwnd);  // "0x1002a"

class JsonObject {
public:
    JsonObject& Add(const char* key, const std::wstring& text);
    JsonObject& Add(const char* key, long long number);
    JsonObject& AddBool(const char* key, bool value);
    JsonObject& AddRaw(const char* key, const std::string& json);
    std::string Str() const { return "{" + m_body + "}"; }

private:
    void Key(const char* key);
    std::string m_body;
};

std::string JsonArray(const std::vector<std::string>& items);

// Writes bytes to stdout unchanged (no CRLF translation).
void Print(const std::string& utf8);
void PrintLine(const std::string& utf8);
void PrintLine(const std::wstring& text);
void PrintError(const std::wstring& text);

}  // namespace e2e
