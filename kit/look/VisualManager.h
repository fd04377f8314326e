// The one visual style of every bar and pane: a palette and fonts asked for
// by name, and the few painting steps that the bars share. One object for the
// process; its fonts and brushes are made once and live until Refresh.
#pragma once

#include <windows.h>

#include "kit/look/ToolTipParams.h"

namespace kit {

// Colours by role. Add roles at the end of a group as bars need them.
enum class Colour : int {
    // The window's own frame and caption, and the ribbon's tab row.
    kFrameFace,
    kFrameText,
    kFrameTextInactive,
    kCaptionButtonHot,
    kCaptionButtonPressed,
    kCloseButtonHot,
    kCloseButtonPressed,
    // Bars (ribbon category, status bar, caption bar) and their panels.
    kBarFaceTop,
    kBarFaceBottom,
    kBarBorder,
    kPanelFaceTop,
    kPanelFaceBottom,
    kPanelBorder,
    kPanelCaptionFace,
    kPanelCaptionText,
    kTabActiveFace,
    kTabActiveBorder,
    kTabText,
    kTabActiveText,
    // Text on bars and buttons.
    kText,
    kTextDisabled,
    // Hot and pressed buttons.
    kHotFaceTop,
    kHotFaceBottom,
    kHotBorder,
    kPressedFaceTop,
    kPressedFaceBottom,
    kPressedBorder,
    kFocusBorder,
    // The application button.
    kAppButtonTop,
    kAppButtonBottom,
    kAppButtonHotTop,
    kAppButtonHotBottom,
    kAppButtonBorder,
    // Key tips.
    kKeyTipFace,
    kKeyTipBorder,
    kKeyTipText,
    // Pane captions and contents.
    kPaneCaptionFace,
    kPaneCaptionText,
    kPaneCaptionActiveFace,
    kPaneCaptionActiveText,
    kWindowFace,
    kWindowText,
    kSelectionFace,
    kSelectionText,
    kGridLine,
    kHeaderFace,
    // Tool tips.
    kToolTipFaceTop,
    kToolTipFaceBottom,
    kToolTipBorder,
    kToolTipText,
    kCount
};

enum class Font : int {
    kRegular,  // the system's message font
    kBold,     // the same at weight 700
    kCaption,  // the system's window-caption font
    kCount
};

// The state in which a button face is drawn.
struct ButtonState {
    bool hot = false;
    bool pressed = false;
    bool focused = false;  // the keyboard's current item
};

class VisualManager {
public:
    static VisualManager& Instance();

    COLORREF GetColour(Colour colour) const;
    // Cached; owned by the manager: never delete.
    HBRUSH GetBrush(Colour colour);
    HFONT GetFont(Font font);
    // The height of a line of text in the font.
    int GetTextHeight(Font font);
    // The look of every kit tool tip that follows the visual manager.
    void GetToolTipParams(ToolTipParams* params) const;

    // Drops fonts and brushes so that they are made again from the system's
    // settings (after WM_SETTINGCHANGE, or when a look is applied).
    void Refresh();

    // Painting helpers. None of them leaves an object selected or allocated.
    static void FillSolid(HDC dc, const RECT& r, COLORREF colour);
    static void FillGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom);
    static void FrameSolid(HDC dc, const RECT& r, COLORREF colour);
    // A rectangle with its four corner pixels cut: the style's rounded box.
    static void FrameRounded(HDC dc, const RECT& r, COLORREF colour);
    // The face of a hot, pressed or focused button; nothing when idle.
    void DrawButtonFace(HDC dc, const RECT& r, const ButtonState& state);

    // Docking guides (VisualManagerDocking.cpp): a marker that docks on a
    // side (0 left, 1 top, 2 right, 3 bottom), greyed when that side is not
    // allowed; the plate in the middle of the cross; a drop's preview.
    void DrawDockMarker(HDC dc, const RECT& r, int side, bool enabled, bool hot);
    void DrawDockCrossPlate(HDC dc, const RECT& r);
    void DrawDockPreview(HDC dc, const RECT& r);

    VisualManager(const VisualManager&) = delete;
    VisualManager& operator=(const VisualManager&) = delete;

private:
    VisualManager() = default;
    ~VisualManager();

    HBRUSH m_brushes[static_cast<int>(Colour::kCount)] = {};
    HFONT m_fonts[static_cast<int>(Font::kCount)] = {};
    int m_textHeights[static_cast<int>(Font::kCount)] = {};
};

}  // namespace kit
