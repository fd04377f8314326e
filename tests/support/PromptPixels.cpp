/*
 * Checks that an empty box shows its prompt by drawing the prompt off screen at the box's own
 * client size, font and left margin, in grey text on the given face, and comparing that with the
 * box's on-screen pixels.
 */
#include "support/PromptPixels.h"

PromptCheck CheckPrompt(HWND box, COLORREF face, const std::wstring& prompt)
{
    RECT client;
    ::GetClientRect(box, &client);
    // EM_GETMARGINS packs the left margin into the low word, and the prompt is drawn starting from
    // that margin.
    const int margin = LOWORD(::SendMessageW(box, EM_GETMARGINS, 0, 0));
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(box, WM_GETFONT, 0, 0));
    const Pixels expected = DrawnLine(client.right, client.bottom, font, prompt, face, ::GetSysColor(COLOR_GRAYTEXT), margin);
    const Pixels screen = ScreenPixels(box);
    PromptCheck check;
    check.match = Compare(screen, expected);
    // A pixel counts as shown ink when the screen shows it and the expected drawing has letter
    // colour there; it need not match.
    for (std::size_t i = 0; i < screen.colours.size() && i < expected.colours.size(); ++i) {
        if (screen.colours[i] != CLR_INVALID && expected.colours[i] != face) ++check.inkShown;
    }
    return check;
}
