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

QIcon DesignStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The arrow points the other way right to left; that is all Fusion takes from the option and widget.
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    const std::pair<int, int> key(icon, direction);
    auto found = extensionArrows_.constFind(key);
    if (found == extensionArrows_.constEnd())
        found = extensionArrows_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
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
