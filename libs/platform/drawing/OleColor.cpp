#include "OleColor.h"

#include <array>

namespace platform {

namespace {

// Classic default RGB values of the system colours, indexed 0..24.
constexpr std::array<OleColor, 25> SystemRgb = {
    RGB(200, 200, 200), // scroll bars
    RGB(0, 128, 128),   // desktop
    RGB(0, 0, 128),     // active title bar
    RGB(128, 128, 128), // inactive title bar
    RGB(192, 192, 192), // menu bar
    RGB(255, 255, 255), // window background
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // title bar text
    RGB(192, 192, 192), // active border
    RGB(192, 192, 192), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(0, 0, 128),     // highlight
    RGB(255, 255, 255), // highlight text
    RGB(192, 192, 192), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(192, 192, 192), // inactive caption text
    RGB(255, 255, 255), // 3D highlight
    RGB(0, 0, 0),       // 3D dark shadow
    RGB(223, 223, 223), // 3D light
    RGB(0, 0, 0),       // tool-tip text
    RGB(255, 255, 225), // tool-tip background
};

constexpr std::array<OleColor, 16> QbPalette = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};

QColor fromBgr(OleColor bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

QColor oleToQColor(OleColor ole)
{
    if (ole & SystemColorFlag) {
        const OleColor index = ole & ~SystemColorFlag;
        return index < SystemRgb.size() ? fromBgr(SystemRgb[index]) : QColor(Qt::black);
    }
    return fromBgr(ole & 0x00FFFFFF);
}

OleColor qColorToOle(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

OleColor QBColor(int index)
{
    return QbPalette[static_cast<size_t>(((index % 16) + 16) % 16)];
}

} // namespace platform
