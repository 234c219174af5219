#include "DesignStyle.h"

#include "Fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return TabCaptionPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void installDesignLook()
{
    installDesignFonts();
    QApplication::setStyle(new DesignStyle); // the application owns its style
}

} // namespace platform
