// Where every part of a ribbon goes at a given width: the caption row with
// the title and the window buttons, the application button, the tabs, and
// the panels of the active tab with their buttons at large or small size, or
// folded into one button. Plain arithmetic over measured text widths, so the
// window only measures, asks and paints.
#pragma once

#include "kit/base/LayoutRect.h"

#include <vector>

namespace kit {

class RibbonLayout {
public:
    using Rect = LayoutRect;

    // Pixel sizes at 96 dpi; the window may scale them.
    struct Metrics {
        int captionHeight = 26;
        int tabHeight = 24;
        int categoryHeight = 96;  // the row that holds the panels
        int sideMargin = 4;       // left of the application button and of the first panel
        int appButtonGap = 6;     // between the application button and the tabs or the title
        int sysButtonWidth = 34;
        int sysButtonHeight = 22;
        int titleGap = 8;         // keeps the title off its neighbours
        int tabPadding = 12;      // each side of a tab's text
        int panelMargin = 3;      // above and below the panels in their row
        int panelGap = 2;
        int panelPadding = 3;     // inside a panel, left and right of its buttons
        int panelCaptionPadding = 8;
        int panelCaptionHeight = 17;
        int largeImage = 32;
        int smallImage = 16;
        int largePadding = 5;     // each side of a large button's image or text
        int smallPadding = 3;     // before a small button's image and after its text
        int smallTextGap = 4;     // between a small image and its text
        int smallRowHeight = 22;
        int smallRows = 3;        // small buttons stack this many to a column
        int foldedMinWidth = 48;
        int foldedPadding = 8;    // each side of a folded panel's text
    };

    // A panel of the active tab, described by what its size depends on.
    struct PanelSpec {
        int captionWidth = 0;               // the panel's name
        std::vector<int> buttonTextWidths;  // its buttons' texts, in order
    };

    struct Content {
        bool hasAppButton = false;
        int appButtonWidth = 0;
        int appButtonHeight = 0;
        bool hasSystemButtons = true;
        int titleWidth = 0;
        std::vector<int> tabTextWidths;
        std::vector<PanelSpec> panels;  // those of the active tab
    };

    enum class PanelMode { kLarge, kSmall, kFolded };

    struct PanelBox {
        PanelMode mode = PanelMode::kLarge;
        Rect frame;                // the whole panel
        Rect caption;              // its name strip; empty when folded
        Rect folded;               // the one button when folded; else empty
        std::vector<Rect> buttons; // empty rectangles when folded
    };

    enum class HitKind {
        kNone,
        kCaption,  // the free part of the caption row: moves the window
        kAppButton,
        kTab,
        kButton,
        kFoldedPanel,
        kPanel,  // a panel's background or name
        kMinimize,
        kMaximize,
        kClose,
        kMenuItem,  // an item of the menu strip beside the tabs (index; MenuStripLayout::kFolded when folded)
    };

    struct Hit {
        HitKind kind = HitKind::kNone;
        int panel = -1;  // kButton, kFoldedPanel, kPanel
        int index = -1;  // kTab: the tab; kButton: the button in its panel
        bool operator==(const Hit& o) const { return kind == o.kind && panel == o.panel && index == o.index; }
    };

    RibbonLayout() = default;
    explicit RibbonLayout(const Metrics& metrics) : m_metrics(metrics) {}

    const Metrics& GetMetrics() const { return m_metrics; }
    int GetHeight() const { return m_metrics.captionHeight + m_metrics.tabHeight + m_metrics.categoryHeight; }

    // Places everything for a ribbon of this width.
    void Arrange(const Content& content, int width);

    int GetWidth() const { return m_width; }
    const Rect& GetCaption() const { return m_caption; }
    const Rect& GetTitle() const { return m_title; }
    const Rect& GetAppButton() const { return m_appButton; }
    // The window buttons; minimise, then maximise, empty without room.
    const Rect& GetMinimize() const { return m_minimize; }
    const Rect& GetMaximize() const { return m_maximize; }
    const Rect& GetClose() const { return m_close; }
    const Rect& GetTabRow() const { return m_tabRow; }
    const std::vector<Rect>& GetTabs() const { return m_tabs; }
    const Rect& GetCategory() const { return m_category; }
    const std::vector<PanelBox>& GetPanels() const { return m_panels; }

    Hit HitTest(int x, int y) const;

    // The width a panel takes in a mode.
    int PanelWidth(const PanelSpec& panel, PanelMode mode) const;

    // One panel placed at (left, top) in a mode, with the category row's
    // panel height; also used for the drop-down of a folded panel.
    PanelBox PlacePanel(const PanelSpec& panel, PanelMode mode, int left, int top) const;

    // The height of a panel (button area and name strip).
    int PanelHeight() const { return m_metrics.categoryHeight - 2 * m_metrics.panelMargin; }

private:
    int LargeButtonWidth(int textWidth) const;
    int SmallRowWidth(int textWidth) const;
    int FoldedWidth(const PanelSpec& panel) const;
    int ContentWidth(const PanelSpec& panel, PanelMode mode) const;
    std::vector<PanelMode> ChooseModes(const Content& content, int available) const;

    Metrics m_metrics;
    int m_width = 0;
    Rect m_caption;
    Rect m_title;
    Rect m_appButton;
    Rect m_minimize;
    Rect m_maximize;
    Rect m_close;
    Rect m_tabRow;
    std::vector<Rect> m_tabs;
    Rect m_category;
    std::vector<PanelBox> m_panels;
};

}  // namespace kit
