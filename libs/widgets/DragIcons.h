// The drag icons of the points A and B of a trade-off chart, read from "adrag.ico" and "bdrag.ico" in the
// program folder (the build copies them beside orvex).
#pragma once

#include <QString>

namespace platform {
class ImageBox;
}

namespace common {

enum class TradeOffPoint { A, B };

// The point's drag icon from its file in the folder; a missing or unreadable file leaves the icon as it
// was, and the drag goes on without it.
void LoadDragIcon(platform::ImageBox& point, const QString& orvexDir, TradeOffPoint which);

} // namespace common
