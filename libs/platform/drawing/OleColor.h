// Colour values as the design stores them: 0x00BBGGRR for a plain colour, 0x80000000 + index for a
// system colour. One mapping for the whole program so a box, a chart and a grid agree on "button face".
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

using OleColor = std::uint32_t;

inline constexpr OleColor SystemColorFlag = 0x80000000u;

// The system colours the design names, by index.
enum SystemColor : OleColor {
    vbScrollBars = SystemColorFlag + 0,
    vbDesktop = SystemColorFlag + 1,
    vbActiveTitleBar = SystemColorFlag + 2,
    vbInactiveTitleBar = SystemColorFlag + 3,
    vbMenuBar = SystemColorFlag + 4,
    vbWindowBackground = SystemColorFlag + 5,
    vbWindowFrame = SystemColorFlag + 6,
    vbMenuText = SystemColorFlag + 7,
    vbWindowText = SystemColorFlag + 8,
    vbTitleBarText = SystemColorFlag + 9,
    vbActiveBorder = SystemColorFlag + 10,
    vbInactiveBorder = SystemColorFlag + 11,
    vbApplicationWorkspace = SystemColorFlag + 12,
    vbHighlight = SystemColorFlag + 13,
    vbHighlightText = SystemColorFlag + 14,
    vbButtonFace = SystemColorFlag + 15,
    vbButtonShadow = SystemColorFlag + 16,
    vbGrayText = SystemColorFlag + 17,
    vbButtonText = SystemColorFlag + 18,
    vbInactiveCaptionText = SystemColorFlag + 19,
    vb3DHighlight = SystemColorFlag + 20,
    vb3DDKShadow = SystemColorFlag + 21,
    vb3DLight = SystemColorFlag + 22,
    vbInfoText = SystemColorFlag + 23,
    vbInfoBackground = SystemColorFlag + 24,
};

// Maps an OLE colour to a QColor. System colours have fixed RGB values (the classic defaults) so that
// drawings look the same on every desktop theme; an unknown system index maps to black.
QColor oleToQColor(OleColor ole);

// The plain OLE value (0x00BBGGRR) of a QColor.
OleColor qColorToOle(const QColor& color);

// RGB(r, g, b) as an OLE colour.
constexpr OleColor RGB(int r, int g, int b)
{
    return static_cast<OleColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The classic sixteen-colour palette, 0..15 (QBColor); other numbers are taken modulo 16.
OleColor QBColor(int index);

} // namespace platform
