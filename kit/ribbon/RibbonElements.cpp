/*
 * Builds and stores the ribbon's elements: a category owns its panels and two image strips, a
 * panel owns its buttons and its icon, and the main button splits one string into label and key
 * tip. Index lookups return null when out of range.
 */
#include "kit/ribbon/RibbonElements.h"

namespace kit {

RibbonButton::RibbonButton(UINT id, const wchar_t* text, int smallImage, int largeImage, bool alwaysShowDescription)
    : m_nID(id),
      m_text(text ? text : L""),
      m_smallImage(smallImage),
      m_largeImage(largeImage),
      m_bAlwaysShowDescription(alwaysShowDescription)
{
}

bool RibbonButton::SetEnabled(bool enabled)
{
    // Returning false for an unchanged state lets the caller skip a repaint.
    if (m_bEnabled == enabled) return false;
    m_bEnabled = enabled;
    return true;
}

void RibbonMainButton::SetText(const wchar_t* text)
{
    const std::wstring all = text ? text : L"";
    // Only the first newline splits: "Open\nO" gives text "Open" and key tip "O", and without a
    // newline the key tip is empty.
    const std::size_t split = all.find(L'\n');
    m_text = all.substr(0, split);
    m_keyTip = split == std::wstring::npos ? std::wstring() : all.substr(split + 1);
}

RibbonPanel::RibbonPanel(const wchar_t* name, HICON icon) : m_name(name ? name : L""), m_icon(icon) {}

RibbonPanel::~RibbonPanel()
{
    // The panel destroys the icon it was given, so the same icon must not be handed to another
    // panel or destroyed by the caller.
    if (m_icon) DestroyIcon(m_icon);
}

void RibbonPanel::Add(RibbonButton* button)
{
    // A null button is dropped; any other is deleted with the panel.
    if (button) m_buttons.emplace_back(button);
}

RibbonButton* RibbonPanel::GetElement(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].get() : nullptr;
}

RibbonCategory::RibbonCategory(const wchar_t* name, UINT smallImagesId, UINT largeImagesId, SIZE smallSize,
                               SIZE largeSize, HINSTANCE module)
    : m_name(name ? name : L"")
{
    m_smallImages.SetImageSize(smallSize);
    m_largeImages.SetImageSize(largeSize);
    // An id of zero loads nothing, leaving an empty strip with its image size already set.
    if (smallImagesId) m_smallImages.Load(smallImagesId, module);
    if (largeImagesId) m_largeImages.Load(largeImagesId, module);
}

RibbonPanel* RibbonCategory::AddPanel(const wchar_t* name, HICON icon)
{
    m_panels.push_back(std::make_unique<RibbonPanel>(name, icon));
    return m_panels.back().get();
}

RibbonPanel* RibbonCategory::GetPanel(int index) const
{
    return index >= 0 && index < GetPanelCount() ? m_panels[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace kit
