// What a ribbon holds: the application button, categories (tabs), their
// panels and the panels' buttons. Plain objects; the bar lays them out,
// paints them and keeps their enabled state up to date.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/look/ToolBarImages.h"

namespace kit {

// A command button: text, a small and a large image of its category's
// strips, a tool tip. Its id goes to the frame as WM_COMMAND when clicked.
class RibbonButton {
public:
    RibbonButton(UINT id, const wchar_t* text, int smallImage = -1, int largeImage = -1,
                 bool alwaysShowDescription = false);
    virtual ~RibbonButton() = default;
    RibbonButton(const RibbonButton&) = delete;
    RibbonButton& operator=(const RibbonButton&) = delete;

    UINT GetID() const { return m_nID; }
    const std::wstring& GetText() const { return m_text; }
    int GetSmallImageIndex() const { return m_smallImage; }
    int GetLargeImageIndex() const { return m_largeImage; }
    bool IsAlwaysShowDescription() const { return m_bAlwaysShowDescription; }

    void SetToolTipText(const wchar_t* text) { m_toolTip = text ? text : L""; }
    const std::wstring& GetToolTipText() const { return m_toolTip; }

    bool IsEnabled() const { return m_bEnabled; }
    // True when the state changed (the bar then repaints the button).
    bool SetEnabled(bool enabled);

    // Where the bar shows it, in the bar's client coordinates; empty while
    // its panel is folded.
    const RECT& GetRect() const { return m_rect; }
    void SetRect(const RECT& r) { m_rect = r; }

private:
    UINT m_nID;
    std::wstring m_text;
    int m_smallImage;
    int m_largeImage;
    bool m_bAlwaysShowDescription;
    std::wstring m_toolTip;
    bool m_bEnabled = true;
    RECT m_rect = {0, 0, 0, 0};
};

// The button in the ribbon's corner. SetText takes "text\nkey tip".
class RibbonMainButton {
public:
    RibbonMainButton() = default;
    RibbonMainButton(const RibbonMainButton&) = delete;
    RibbonMainButton& operator=(const RibbonMainButton&) = delete;

    // The image of a PNG or bitmap resource; without one the button shows
    // only its face.
    bool SetImage(UINT id, HINSTANCE module = nullptr) { return m_image.Load(id, module); }
    void SetImage(Pixels pixels) { m_image.SetPixels(std::move(pixels)); }
    ToolBarImages& GetImage() { return m_image; }

    void SetText(const wchar_t* text);
    const std::wstring& GetText() const { return m_text; }
    const std::wstring& GetKeyTip() const { return m_keyTip; }

    void SetToolTipText(const wchar_t* text) { m_toolTip = text ? text : L""; }
    const std::wstring& GetToolTipText() const { return m_toolTip; }

private:
    ToolBarImages m_image;
    std::wstring m_text;
    std::wstring m_keyTip;
    std::wstring m_toolTip;
};

// A group of buttons under a name. Owns its buttons and its icon, which it
// shows when folded into one button.
class RibbonPanel {
public:
    RibbonPanel(const wchar_t* name, HICON icon);
    ~RibbonPanel();
    RibbonPanel(const RibbonPanel&) = delete;
    RibbonPanel& operator=(const RibbonPanel&) = delete;

    // Takes ownership; appended at the end.
    void Add(RibbonButton* button);

    const std::wstring& GetName() const { return m_name; }
    HICON GetIcon() const { return m_icon; }
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    RibbonButton* GetElement(int index) const;

private:
    std::wstring m_name;
    HICON m_icon;
    std::vector<std::unique_ptr<RibbonButton>> m_buttons;
};

// A tab: its name, its panels, and the image strips its buttons take their
// images from.
class RibbonCategory {
public:
    RibbonCategory(const wchar_t* name, UINT smallImagesId, UINT largeImagesId, SIZE smallSize, SIZE largeSize,
                   HINSTANCE module = nullptr);
    RibbonCategory(const RibbonCategory&) = delete;
    RibbonCategory& operator=(const RibbonCategory&) = delete;

    // Appended; the panel owns the icon.
    RibbonPanel* AddPanel(const wchar_t* name, HICON icon = nullptr);

    const std::wstring& GetName() const { return m_name; }
    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    RibbonPanel* GetPanel(int index) const;
    ToolBarImages& GetSmallImages() { return m_smallImages; }
    ToolBarImages& GetLargeImages() { return m_largeImages; }

private:
    std::wstring m_name;
    ToolBarImages m_smallImages;
    ToolBarImages m_largeImages;
    std::vector<std::unique_ptr<RibbonPanel>> m_panels;
};

}  // namespace kit
