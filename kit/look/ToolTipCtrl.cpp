/*
 * Paints a system tool-tip window in the kit's own look, while the common control still handles
 * tools, text, timing and placement. Background erasing is suppressed, and both WM_PAINT and
 * WM_PRINTCLIENT go through Draw. Draw resolves the parameters, fills and frames the client area
 * and centres the window text.
 */
#include "kit/look/ToolTipCtrl.h"

#include <commctrl.h>

#include <string>

#include "fw/MessageMap.h"
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

COLORREF OrSystem(COLORREF colour, int systemIndex)
{
    // kToolTipSystemColour stands for the given system colour, read anew at each paint.
    return colour == kToolTipSystemColour ? ::GetSysColor(systemIndex) : colour;
}

}  // namespace

FW_IMPLEMENT_DYNCREATE(ToolTipCtrl, fw::Wnd)

FW_BEGIN_MESSAGE_MAP(ToolTipCtrl, fw::Wnd)
    FW_ON_WM_ERASEBKGND()
    FW_ON_WM_PAINT()
    FW_ON_MESSAGE(WM_PRINTCLIENT, &ToolTipCtrl::OnPrintClient)
FW_END_MESSAGE_MAP()

ToolTipCtrl::ToolTipCtrl()
{
    m_bAutoDelete = true;
}

bool ToolTipCtrl::Create(HWND owner, DWORD style)
{
    if (!CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr))
        return false;
    // Room for the frame drawn inside the system's own margins.
    RECT margin = {2, 1, 2, 1};
    SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    return true;
}

ToolTipParams ToolTipCtrl::ResolvedParams() const
{
    // Without the theme flag the stored parameters are used as set. With it they are rebuilt from
    // the visual manager on every call, so a change there shows at the next paint.
    if (!m_params.m_bVisualManagerTheme)
        return m_params;
    ToolTipParams params;
    VisualManager::Instance().GetToolTipParams(&params);
    params.m_bVisualManagerTheme = true;
    return params;
}

void ToolTipCtrl::Draw(HDC dc)
{
    const ToolTipParams params = ResolvedParams();
    RECT client = {};
    GetClientRect(&client);
    const COLORREF fill = OrSystem(params.m_clrFill, COLOR_INFOBK);
    // A gradient colour left at the system value means a flat fill; otherwise the fill runs
    // vertically from m_clrFill to it.
    if (params.m_clrFillGradient == kToolTipSystemColour)
        VisualManager::FillSolid(dc, client, fill);
    else
        VisualManager::FillGradient(dc, client, fill, params.m_clrFillGradient);
    const COLORREF border = OrSystem(params.m_clrBorder, COLOR_INFOTEXT);
    if (params.m_bRoundedCorners)
        VisualManager::FrameRounded(dc, client, border);
    else
        VisualManager::FrameSolid(dc, client, border);

    // The text in the control's own font, which it measured the window with.
    const std::wstring text = GetWindowText();
    HFONT font = params.m_bBoldLabel ? VisualManager::Instance().GetFont(Font::kBold) : GetFont();
    // Falls back to the stock GUI font when neither source gives one, and the DC's old font is
    // selected back afterwards.
    HGDIOBJ oldFont = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, OrSystem(params.m_clrText, COLOR_INFOTEXT));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, oldFont);
}

void ToolTipCtrl::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Draw(dc);
    ::EndPaint(m_hWnd, &paint);
}

LRESULT ToolTipCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    // WM_PRINTCLIENT carries the target DC in wParam, so the same look appears when the window is
    // printed into another DC.
    Draw(reinterpret_cast<HDC>(wParam));
    return 0;
}

}  // namespace kit
