// One preview window of the wall view: its place on the grid, the place relative to the grid's size
// when last stored, the unit span it covers, its source and colour. Plain data in the view's window
// table; UI thread only.
#pragma once

#include <QColor>

#include <cstdint>

class CSubWinDlg;

namespace vx {

// Where the mouse is over a preview window, by the hit-test codes the window's edges are named by.
enum HitZone : uint8_t {
    kZoneNone = 0,
    kZoneInside = 2,
    kZoneLeft = 10,
    kZoneRight = 11,
    kZoneTop = 12,
    kZoneTopLeft = 13,
    kZoneTopRight = 14,
    kZoneBottom = 15,
    kZoneBottomLeft = 16,
    kZoneBottomRight = 17,
};

} // namespace vx

struct WindowRecord {
    CSubWinDlg* m_pDlg = nullptr;
    // Left, top, width and height in the grid's client area, pixels.
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_cx = 0;
    int32_t m_cy = 0;
    // The four above divided by the grid's client width (x, cx) or height (y, cy) when last stored.
    float m_fx = 0;
    float m_fy = 0;
    float m_fcx = 0;
    float m_fcy = 0;
    bool m_bUsed = false;
    uint8_t m_nHitZone = vx::kZoneNone;
    bool m_bShown = false;
    bool m_bResizing = false;
    // The units covered, rows and columns from 1.
    uint8_t m_nFirstRow = 0;
    uint8_t m_nLastRow = 0;
    uint8_t m_nFirstCol = 0;
    uint8_t m_nLastCol = 0;
    uint8_t m_nSource = 0;
    QColor m_color{0, 0, 0};
};
