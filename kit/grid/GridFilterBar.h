// The filter row of a grid: a strip below the column header with one edit
// box per filtered column, each showing a prompt while it is empty. Its
// boxes' notifications go up to the grid, whose model does the filtering.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "fw/Wnd.h"
#include "kit/grid/GridFilterEdit.h"
#include "kit/grid/GridLayout.h"

namespace kit {

class GridFilterBar : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kFirstBoxId = 0x100;  // the box of column c has id kFirstBoxId + c

    GridFilterBar();
    ~GridFilterBar() override;

    bool Create(fw::Wnd* grid);
    void SetPrompt(const std::wstring& prompt);
    const std::wstring& GetPrompt() const { return m_prompt; }
    void SetBoxFont(HFONT font);
    // One box for each column whose flag is set; other columns have none.
    void SetColumns(const std::vector<bool>& filtered);
    // Follows the layout: the strip spans the filter row right of the row
    // header, each box the width of its column, moved with the scrolling.
    void Place(const GridLayout& layout, bool visible);

    HWND GetBox(int column) const;
    GridFilterEdit* GetBoxObject(int column) const;
    std::u16string GetText(int column) const;
    // Empties every box; their change notifications still go to the grid.
    void ClearAll();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    LRESULT OnCtlColorEdit(WPARAM wParam, LPARAM lParam);

private:
    std::wstring m_prompt;
    HFONT m_font = nullptr;
    int m_textHeight = 13;  // of m_font: the boxes are one line high
    std::vector<std::unique_ptr<GridFilterEdit>> m_boxes;  // by column; null: no box
    GridLayout m_layout;
};

}  // namespace kit
