// The kit's global docking mode: how a pane that the user drags docks. Only
// recorded here; the frame reads it when a drag starts.
#pragma once

namespace kit {

constexpr unsigned kDockImmediate = 0x01; // the pane itself follows the pointer
constexpr unsigned kDockStandard = 0x02;  // an outline follows the pointer; what a new look sets back
constexpr unsigned kDockSmart = 0x80;     // docking guides while a pane is dragged

class DockingMode {
public:
    // Smart docking moves the pane itself where no guide is hit, so the
    // smart bit is recorded together with the immediate one (0x80 -> 0x81).
    static void Set(unsigned mode, unsigned smartStyle = 0);
    static unsigned Get();
    static unsigned SmartStyle();
    static bool IsSmart() { return (Get() & kDockSmart) != 0; }
    // What applying a visual style does: back to standard docking, no guides.
    static void ResetForNewLook();

private:
    static unsigned s_mode;
    static unsigned s_smartStyle;
};

}  // namespace kit
