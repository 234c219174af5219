// What both trade-off pages show of their points A and B and score boxes: the points' pictures, their
// drag icons read from "adrag.ico" and "bdrag.ico" in the program folder (the build copies them beside
// orvex), and the Up/Down toolbar beside each score box.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {
class ImageBox;
class ImageList;
class Toolbar;
} // namespace platform

namespace common {

enum class TradeOffPoint { A, B };

// The point's letter in a disc (A red, B blue) of the given size in pixels.
QPixmap PointPicture(TradeOffPoint which, QSize pixels);

// The point's drag icon from its file in the folder; a missing or unreadable file leaves the icon as it
// was, and the drag goes on without it.
void LoadDragIcon(platform::ImageBox& point, const QString& orvexDir, TradeOffPoint which);

// The arrows "Up" and "Down" of the score changers, into the page's image list.
void AddScoreChangerImages(platform::ImageList& images);
// A toolbar without room between and around its buttons, so small arrows fit a box's height.
void MakeCompact(platform::Toolbar& toolbar);
// A compact vertical toolbar with the buttons "Up" and "Down" at (left, top) of its container, in twips.
platform::Toolbar* NewScoreChanger(QWidget* parent, const platform::ImageList& images, double left, double top);

} // namespace common
