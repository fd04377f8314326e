// Dragging a pane by its caption: a press arms it, moving past the system's
// drag threshold starts it, with the frame holding the mouse capture. Smart
// docking floats the pane at once and shows the guides and the preview;
// standard docking moves an outline. Escape or a lost capture puts back what
// the drag changed. The decisions are DockDrop's; this class moves windows.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "kit/docking/DockDrop.h"
#include "kit/docking/DockGuideWnd.h"

namespace kit {

class DockingControlBar;
class DockSite;

class PaneDrag {
public:
    // The first move of a drag shows the guides (and floats the pane); the
    // later ones only follow the pointer.
    struct MoveStats {
        int firstMoves = 0;
        double firstTotalMs = 0;
        double firstMaxMs = 0;
        int moves = 0;
        double totalMs = 0;
        double maxMs = 0;
        int over8Ms = 0;
    };

    explicit PaneDrag(DockSite* frame) : m_frame(frame) {}
    ~PaneDrag();
    PaneDrag(const PaneDrag&) = delete;
    PaneDrag& operator=(const PaneDrag&) = delete;

    void Press(DockingControlBar* pane, POINT screen);
    void Move(POINT screen);
    void Release(POINT screen);
    // Escape: puts back what the drag changed; the capture stays until the
    // button is let go, so that the release lands nowhere.
    void Escape();
    // A lost capture, the frame going away: puts back and ends at once.
    void Cancel();

    bool IsTracking() const { return m_phase != Phase::kIdle; }
    bool IsDragging() const { return m_phase == Phase::kDragging; }
    DockingControlBar* GetPane() const { return m_pane; }
    // The docking mode read when the drag started.
    unsigned GetMode() const { return m_mode; }
    // The windows of the running drag: markers, cross, preview or outline.
    std::vector<const DockGuideWnd*> GetGuideWindows() const;
    // How long each move took to handle and paint, since the last reset.
    const MoveStats& GetMoveStats() const { return m_stats; }
    void ResetMoveStats() { m_stats = MoveStats{}; }

private:
    enum class Phase { kIdle, kPressed, kDragging, kEscaped };

    void Start(POINT screen);
    void Track(POINT screen, bool first = false);
    void End();
    void PutBack();
    bool PlaceAt(POINT screen, DockDrop::Place* place) const;
    RECT FloatingAt(POINT screen) const;
    static LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam);

    DockSite* m_frame;
    DockingControlBar* m_pane = nullptr;
    Phase m_phase = Phase::kIdle;
    unsigned m_mode = 0;
    unsigned m_enabledSides = 0;
    POINT m_pressAt = {};
    POINT m_grab = {};      // the pointer's offset in the floating window
    SIZE m_floatSize = {};  // the floating window's outer size
    bool m_startedDocked = false;
    DockDrop::Place m_startPlace;
    int m_startSize = 0;
    RECT m_startWindow = {};

    std::unique_ptr<DockGuideWnd> m_markers[4];
    std::unique_ptr<DockGuideWnd> m_cross;
    std::unique_ptr<DockGuideWnd> m_preview;
    std::unique_ptr<DockGuideWnd> m_outline;
    HHOOK m_hook = nullptr;
    MoveStats m_stats;

    static PaneDrag* s_active;
};

}  // namespace kit
