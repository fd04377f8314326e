#include "fw/Module.h"

namespace fw {

HINSTANCE InstanceHandle()
{
    return ::GetModuleHandleW(nullptr);
}

std::wstring LoadStringResource(UINT id)
{
    // With a zero length LoadStringW returns a read-only pointer into the
    // resource itself, so any length works without a fixed buffer.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(InstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text)
        return std::wstring();
    return std::wstring(text, static_cast<size_t>(length));
}

std::wstring StringField(const std::wstring& text, int index)
{
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const size_t lf = text.find(L'\n', start);
        if (lf == std::wstring::npos)
            return std::wstring();
        start = lf + 1;
    }
    const size_t end = text.find(L'\n', start);
    return text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

}  // namespace fw
