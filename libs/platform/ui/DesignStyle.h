// The desktop style with the classic controls' measures where the design's sizes depend on them.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

#include <utility>

namespace platform {

// Fusion, with a tab's caption padded as the classic tab strip pads it: the design sized its strips for
// tabs only a little wider than their captions, and Fusion's wider padding pushes the last tab of such a
// strip out of sight behind scroll arrows.
class DesignStyle final : public QProxyStyle {
public:
    DesignStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Fusion's icons; the extension arrows of toolbars and menu bars and the buttons of a document window's
    // title bar are made once per icon and direction and shared. Every QToolBar and QMenuBar asks for an
    // arrow as it is made, and every document window's frame for five buttons, and Fusion reads and decodes
    // their images each time: the main window alone made six arrows at start.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The padding of a tab's caption, left and right together, in pixels.
    static constexpr int TabCaptionPadding = 12;

private:
    // By icon and layout direction.
    mutable QHash<std::pair<int, int>, QIcon> shared_;
};

// Installs the design's fonts (installDesignFonts) and the DesignStyle for the whole program, once; call
// after the QApplication exists.
void installDesignLook();

} // namespace platform
