/*
 * Passes the kit's message box straight on to the framework's prompt call, with every argument
 * unchanged.
 */
#include "kit/frame/MessageBox.h"

#include "fw/Prompts.h"

namespace kit {

int MessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    return fw::Prompts::MessageBox(owner, text, caption, type);
}

}  // namespace kit
