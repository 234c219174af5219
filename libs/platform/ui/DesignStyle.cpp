#include "DesignStyle.h"

#include "Fonts.h"

#include <platform/drawing/OleColor.h>

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return TabCaptionPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

namespace {

// The icons that Fusion makes anew from their images at every call and that depend on nothing but the
// layout direction.
bool sharedIcon(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton: return true;
    default: return false;
    }
}

} // namespace

QIcon DesignStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (!sharedIcon(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    // An arrow points the other way right to left; that is all Fusion takes from the option and widget.
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const std::pair<int, int> key(icon, direction);
    auto found = shared_.constFind(key);
    if (found == shared_.constEnd())
        found = shared_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *found;
}

void installDesignLook()
{
    installDesignFonts();
    QApplication::setStyle(new DesignStyle); // the application owns its style
    // Fusion greys a disabled caption to within two shades of the classic button face that the design's
    // pages are painted with, so a disabled option on such a page showed no caption at all. The classic
    // grey text reads on that face and on Fusion's lighter window alike.
    QPalette palette = QApplication::palette();
    const QColor greyText = oleToQColor(vbGrayText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, greyText);
    QApplication::setPalette(palette);
}

} // namespace platform
