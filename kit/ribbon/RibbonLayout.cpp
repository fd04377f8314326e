/*
 * Computes the rectangle of every ribbon part from Metrics and measured text widths. Arrange fills
 * the caption row, window buttons and title, then lays the tabs after the application button, then
 * lets ChooseModes decide which panels shrink and places them left to right with PlacePanel. The
 * results stay in members that the getters and HitTest read until the next Arrange. The width
 * helpers feed both PanelWidth and PlacePanel, so a placed panel is exactly as wide as the width
 * it was chosen by.
 */
#include "kit/ribbon/RibbonLayout.h"

#include <algorithm>

namespace kit {

int RibbonLayout::LargeButtonWidth(int textWidth) const
{
    // With the defaults (image 32, padding 5), a text of 20 gives 42 and a text of 50 gives 60.
    return std::max(m_metrics.largeImage, textWidth) + 2 * m_metrics.largePadding;
}

int RibbonLayout::SmallRowWidth(int textWidth) const
{
    // With the defaults, a text of 40 gives 3 + 16 + 4 + 40 + 3 = 66.
    return m_metrics.smallPadding + m_metrics.smallImage + m_metrics.smallTextGap + textWidth + m_metrics.smallPadding;
}

int RibbonLayout::FoldedWidth(const PanelSpec& panel) const
{
    // With the defaults, a name of 20 gives max(48, 36) = 48, and a name of 60 gives 76.
    return std::max(m_metrics.foldedMinWidth, panel.captionWidth + 2 * m_metrics.foldedPadding);
}

int RibbonLayout::ContentWidth(const PanelSpec& panel, PanelMode mode) const
{
    int width = 0;
    if (mode == PanelMode::kLarge) {
        for (int text : panel.buttonTextWidths) width += LargeButtonWidth(text);
        return width;
    }
    // Clamped to at least 1, because a step of zero would never end the loop below.
    const std::size_t rows = static_cast<std::size_t>(std::max(1, m_metrics.smallRows));
    // Each column is as wide as its widest row. For text widths 10, 40, 20 and 30 with 3 rows, the
    // columns are max(36, 66, 46) = 66 and 56, totalling 122.
    for (std::size_t first = 0; first < panel.buttonTextWidths.size(); first += rows) {
        int column = 0;
        for (std::size_t i = first; i < std::min(first + rows, panel.buttonTextWidths.size()); ++i)
            column = std::max(column, SmallRowWidth(panel.buttonTextWidths[i]));
        width += column;
    }
    return width;
}

int RibbonLayout::PanelWidth(const PanelSpec& panel, PanelMode mode) const
{
    if (mode == PanelMode::kFolded) return FoldedWidth(panel);
    // An unfolded panel is as wide as its buttons plus padding, or as its name plus caption
    // padding, whichever is larger.
    return std::max(ContentWidth(panel, mode) + 2 * m_metrics.panelPadding,
                    panel.captionWidth + 2 * m_metrics.panelCaptionPadding);
}

// The rightmost panels give way first: every panel goes to small images
// before any folds, and a step that would not make a panel narrower is
// skipped.
std::vector<RibbonLayout::PanelMode> RibbonLayout::ChooseModes(const Content& content, int available) const
{
    const std::size_t count = content.panels.size();
    std::vector<PanelMode> modes(count, PanelMode::kLarge);
    std::vector<int> widths(count);
    // A panel count of zero gives zero, which keeps count - 1 from wrapping around.
    int total = count ? m_metrics.panelGap * static_cast<int>(count - 1) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        widths[i] = PanelWidth(content.panels[i], PanelMode::kLarge);
        total += widths[i];
    }
    for (PanelMode step : {PanelMode::kSmall, PanelMode::kFolded}) {
        // The walk stops as soon as the total fits. For example, with 300 available and large
        // widths 200 and 150 (total 352 with the gap), the right panel goes small first; only if
        // that still exceeds 300 does the left panel shrink.
        for (std::size_t i = count; i-- > 0 && total > available;) {
            const int narrower = PanelWidth(content.panels[i], step);
            if (narrower >= widths[i]) continue;
            total -= widths[i] - narrower;
            widths[i] = narrower;
            modes[i] = step;
        }
    }
    return modes;
}

RibbonLayout::PanelBox RibbonLayout::PlacePanel(const PanelSpec& panel, PanelMode mode, int left, int top) const
{
    PanelBox box;
    box.mode = mode;
    box.frame = {left, top, left + PanelWidth(panel, mode), top + PanelHeight()};
    // There is one rectangle per button in every mode, so indices match PanelSpec; when folded
    // they stay empty.
    box.buttons.assign(panel.buttonTextWidths.size(), Rect{});
    if (mode == PanelMode::kFolded) {
        box.folded = box.frame;
        return box;
    }
    box.caption = {box.frame.left, box.frame.bottom - m_metrics.panelCaptionHeight, box.frame.right, box.frame.bottom};
    // One pixel is kept clear above the buttons and above the name strip.
    const int contentTop = box.frame.top + 1;
    const int contentBottom = box.caption.top - 1;
    // A name wider than the buttons leaves room on both sides: centre them.
    const int slack = box.frame.Width() - ContentWidth(panel, mode) - 2 * m_metrics.panelPadding;
    // For example, with a frame of 100 (name 84 + 16), content of 60 and padding of 3, the slack
    // is 34, so the buttons start 20 from the panel's left edge.
    int x = box.frame.left + m_metrics.panelPadding + slack / 2;
    if (mode == PanelMode::kLarge) {
        for (std::size_t i = 0; i < box.buttons.size(); ++i) {
            const int width = LargeButtonWidth(panel.buttonTextWidths[i]);
            box.buttons[i] = {x, contentTop, x + width, contentBottom};
            x += width;
        }
        return box;
    }
    const std::size_t rows = static_cast<std::size_t>(std::max(1, m_metrics.smallRows));
    // This centres the block of rows vertically. With the defaults, the content height is 90 - 17
    // - 2 = 71 and the rows take 66, so they start 2 pixels down; a block taller than the space
    // starts at the top.
    const int rowsTop =
        contentTop + std::max(0, (contentBottom - contentTop - static_cast<int>(rows) * m_metrics.smallRowHeight) / 2);
    for (std::size_t first = 0; first < box.buttons.size(); first += rows) {
        const std::size_t end = std::min(first + rows, box.buttons.size());
        int column = 0;
        for (std::size_t i = first; i < end; ++i) {
            const int width = SmallRowWidth(panel.buttonTextWidths[i]);
            const int y = rowsTop + static_cast<int>(i - first) * m_metrics.smallRowHeight;
            box.buttons[i] = {x, y, x + width, y + m_metrics.smallRowHeight};
            column = std::max(column, width);
        }
        // The next column begins after the widest button of this one.
        x += column;
    }
    return box;
}

void RibbonLayout::Arrange(const Content& content, int width)
{
    const Metrics& m = m_metrics;
    width = std::max(0, width);
    m_width = width;
    m_caption = {0, 0, width, m.captionHeight};

    int afterApp = m.sideMargin;
    int titleLeft = m.titleGap;
    if (content.hasAppButton) {
        // The button is centred over the caption and tab rows together; with the defaults, a
        // height of 40 gives a top of 5.
        const int top = std::max(0, (m.captionHeight + m.tabHeight - content.appButtonHeight) / 2);
        m_appButton = {m.sideMargin, top, m.sideMargin + content.appButtonWidth, top + content.appButtonHeight};
        afterApp = m_appButton.right + m.appButtonGap;
        titleLeft = m_appButton.right + m.titleGap;
    } else {
        m_appButton = {};
    }

    // The window buttons keep right of the application button: without room,
    // minimise goes first, then maximise; close always stays.
    const int floor = content.hasAppButton ? m_appButton.right : 0;
    // This counts how many window buttons fit right of the application button, clamped to 1 to 3.
    // For example, a width of 100, a floor of 40 and a button width of 34 give 1, so only close
    // shows.
    const int shown = content.hasSystemButtons
                          ? std::clamp((width - floor) / std::max(1, m.sysButtonWidth), 1, 3)
                          : 0;
    // A hidden button becomes a zero-width rectangle at its neighbour's left edge, so the title's
    // right limit is still read from m_minimize.left.
    m_close = shown >= 1 ? Rect{width - m.sysButtonWidth, 0, width, m.sysButtonHeight} : Rect{width, 0, width, 0};
    m_maximize = shown >= 2 ? Rect{m_close.left - m.sysButtonWidth, 0, m_close.left, m.sysButtonHeight}
                            : Rect{m_close.left, 0, m_close.left, 0};
    m_minimize = shown >= 3 ? Rect{m_maximize.left - m.sysButtonWidth, 0, m_maximize.left, m.sysButtonHeight}
                            : Rect{m_maximize.left, 0, m_maximize.left, 0};

    // The title is centred on the whole width when it fits there, else
    // pushed aside, else given all the room there is (painted with an
    // ellipsis).
    const int titleRight = m_minimize.left - m.titleGap;
    // When there is no room at all, the title collapses to zero width at its left limit.
    if (titleRight <= titleLeft) {
        m_title = {titleLeft, 0, titleLeft, m.captionHeight};
    } else if (content.titleWidth >= titleRight - titleLeft) {
        m_title = {titleLeft, 0, titleRight, m.captionHeight};
    } else {
        // The title is centred on the whole width, then clamped between the limits. For example, a
        // width of 800 and a title of 200 give 300, which is kept when titleLeft is 50 and
        // titleRight is 650.
        int x = (width - content.titleWidth) / 2;
        x = std::clamp(x, titleLeft, titleRight - content.titleWidth);
        m_title = {x, 0, x + content.titleWidth, m.captionHeight};
    }

    m_tabRow = {0, m.captionHeight, width, m.captionHeight + m.tabHeight};
    m_tabs.clear();
    int x = afterApp;
    for (int text : content.tabTextWidths) {
        // For example, a text of 50 makes a tab 74 wide with the default padding of 12.
        const int tabWidth = text + 2 * m.tabPadding;
        m_tabs.push_back({x, m_tabRow.top, x + tabWidth, m_tabRow.bottom});
        x += tabWidth;
    }

    m_category = {0, m_tabRow.bottom, width, GetHeight()};
    // Panels may use the full width less a margin on each side.
    const std::vector<PanelMode> modes = ChooseModes(content, width - 2 * m.sideMargin);
    m_panels.clear();
    x = m.sideMargin;
    for (std::size_t i = 0; i < content.panels.size(); ++i) {
        m_panels.push_back(PlacePanel(content.panels[i], modes[i], x, m_category.top + m.panelMargin));
        x = m_panels.back().frame.right + m.panelGap;
    }
}

RibbonLayout::Hit RibbonLayout::HitTest(int x, int y) const
{
    // The window and application buttons are tested before the caption, which spans the whole top
    // row, so they win over kCaption.
    if (m_close.Contains(x, y)) return {HitKind::kClose};
    if (m_maximize.Contains(x, y)) return {HitKind::kMaximize};
    if (m_minimize.Contains(x, y)) return {HitKind::kMinimize};
    if (m_appButton.Contains(x, y)) return {HitKind::kAppButton};
    if (m_caption.Contains(x, y)) return {HitKind::kCaption};
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].Contains(x, y)) return {HitKind::kTab, -1, static_cast<int>(i)};
    for (std::size_t p = 0; p < m_panels.size(); ++p) {
        const PanelBox& box = m_panels[p];
        if (!box.frame.Contains(x, y)) continue;
        // A folded panel answers for its whole frame.
        if (box.mode == PanelMode::kFolded) return {HitKind::kFoldedPanel, static_cast<int>(p)};
        for (std::size_t b = 0; b < box.buttons.size(); ++b)
            if (box.buttons[b].Contains(x, y)) return {HitKind::kButton, static_cast<int>(p), static_cast<int>(b)};
        // A point inside the frame but on no button falls to the panel itself.
        return {HitKind::kPanel, static_cast<int>(p)};
    }
    // A point on no part gives kNone.
    return {};
}

}  // namespace kit
