// One of the windows shown while a pane is dragged: an edge marker, the
// central cross, the preview of a drop (layered, translucent) or the outline
// of standard docking. Top-most, never activated, painted by the visual manager.
#pragma once

#include <windows.h>

#include "fw/Wnd.h"
#include "kit/docking/DockGuides.h"

namespace kit {

class DockGuideWnd : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    enum class Kind { kMarker, kCross, kPreview, kOutline };
    static constexpr BYTE kPreviewAlpha = 128;
    static constexpr int kOutlineWidth = 3;

    explicit DockGuideWnd(Kind kind, DockSide side = DockSide::kLeft) : m_kind(kind), m_side(side) {}
    ~DockGuideWnd() override;

    bool Create(HWND owner);
    // Moves it to the screen rectangle and shows it; repaints only what changed.
    void ShowAt(const RECT& screen);
    void Hide();
    // Which sides are allowed and which marker is under the pointer.
    void SetMarkerState(unsigned enabledSides, DockMarker hot);

    Kind GetKind() const { return m_kind; }
    bool IsShown() const { return m_shown; }

    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);

private:
    void Reshape(int width, int height);

    Kind m_kind;
    DockSide m_side;
    unsigned m_enabledSides = 0;
    DockMarker m_hot = DockMarker::kNone;
    RECT m_placed = {};
    bool m_shown = false;
};

}  // namespace kit
