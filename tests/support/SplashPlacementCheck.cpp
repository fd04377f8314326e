/*
 * Reports in words where the splash window departs from 500 x 280, centred on the full-screen
 * area, with a region covering the whole picture. Faults are joined with "; ", and an empty string
 * means it stands as required.
 */
#include "support/SplashPlacementCheck.h"

std::string WholeCentredSplashFault(HWND splash)
{
    RECT r = {};
    ::GetWindowRect(splash, &r);
    // Only left and top are compared from this rect. For example, with a full-screen area of 1920
    // x 1040 the expected corner is (710, 380).
    const RECT expected = {(::GetSystemMetrics(SM_CXFULLSCREEN) - 500) / 2,
                           (::GetSystemMetrics(SM_CYFULLSCREEN) - 280) / 2, 0, 0};
    std::string fault;
    if (r.left != expected.left || r.top != expected.top || r.right - r.left != 500 || r.bottom - r.top != 280)
        fault = "at " + std::to_string(r.left) + "," + std::to_string(r.top) + " size " +
                std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + ", not at " +
                std::to_string(expected.left) + "," + std::to_string(expected.top) + " size 500x280";
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    HRGN whole = ::CreateRectRgn(0, 0, 500, 280);
    // GetWindowRgn returns ERROR for a window with no region set, so a splash without a region is
    // reported here too.
    if (::GetWindowRgn(splash, region) != SIMPLEREGION || !::EqualRgn(region, whole))
        fault += (fault.empty() ? "" : "; ") + std::string("region is not the whole picture");
    ::DeleteObject(whole);
    ::DeleteObject(region);
    return fault;
}
