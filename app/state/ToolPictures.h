// The program's own pictures: toolbar buttons (16 x 16, by the button's key), the hierarchy's lock
// symbols (9 x 9), the splash picture and the welcome dialog's decorations. Drawn in code, so nothing
// needs to ship beside the program; the small pictures are drawn once a run and kept in Qt's pixmap cache.
#pragma once

#include <QPixmap>
#include <QStringList>

namespace platform {
class ImageList;
}

namespace state {

// The button picture for a toolbar key; a plain framed square for a key without its own drawing.
QPixmap ToolPicture(const QString& key);

// Adds the pictures of these keys to the image list, each under its key.
void FillImageList(platform::ImageList& images, const QStringList& keys);

// The closed and the open padlock of the hierarchy's protection symbol.
QPixmap LockPicture(bool locked);

// The splash window's picture, 422 x 266 pixels.
QPixmap SplashPicture();

// A decoration of the welcome dialog: 0 a new decision (a hierarchy), 1 an existing one (a folder).
QPixmap WelcomePicture(int kind);

} // namespace state
