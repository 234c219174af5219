#include <labelcontrol/Ovalis.h>

#include "CaptionLabel.h"
#include <platform/drawing/OleColor.h>
#include "ShapeBack.h"
#include <platform/core/Conversions.h>
#include <platform/controls/ControlEvents.h>
#include <platform/core/Units.h>
#include <platform/ui/Fonts.h>

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kontura {

namespace {

using platform::OleColor;
using platform::Variant;

// Shows only where the shape leaves the control's rectangle uncovered.
constexpr OleColor ControlBackground = platform::RGB(0, 255, 0);
// The largest coordinate a widget can be placed at, in twips.
constexpr double MaxTwips = platform::TwipsPerPixel * QWIDGETSIZE_MAX;
constexpr int LastSystemColorIndex = platform::vbInfoBackground - platform::SystemColorFlag;

// The OLE colour a put may store: a plain 0x00BBGGRR value or one of the known system colours.
// Anything else, like a Variant that is no whole number, is refused.
std::optional<OleColor> oleColorOf(const Variant& value)
{
    const std::optional<std::int32_t> number = platform::tryCLng(value);
    if (!number)
        return std::nullopt;
    const auto color = static_cast<OleColor>(*number);
    const OleColor highByte = color & 0xFF000000u;
    if (highByte == 0)
        return color;
    if (highByte == platform::SystemColorFlag && (color & 0x00FFFFFFu) <= OleColor(LastSystemColorIndex))
        return color;
    return std::nullopt;
}

Variant asLong(OleColor color)
{
    return Variant(static_cast<std::int32_t>(color));
}

} // namespace

Ovalis::Ovalis(QWidget* parent)
    : QWidget(parent), shpBack_(new ShapeBack(*this)), lblCaption_(new CaptionLabel(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    lblCaption_->setFont(platform::designScreenFont());
    applyGeometry();
}

Ovalis::~Ovalis() = default;

QString Ovalis::caption() const
{
    return lblCaption_->text();
}

void Ovalis::setCaption(const QString& newCaption)
{
    lblCaption_->setText(newCaption);
    emit PropertyChanged(QStringLiteral("Caption"));
}

Variant Ovalis::backColor() const
{
    return asLong(lblCaption_->backColor());
}

void Ovalis::setBackColor(const Variant& newColor)
{
    const std::optional<OleColor> color = oleColorOf(newColor);
    if (!color)
        return;
    lblCaption_->setBackColor(*color);
    emit PropertyChanged(QStringLiteral("BackColor"));
}

QString Ovalis::fontName() const
{
    return lblCaption_->font().family();
}

void Ovalis::setFontName(const QString& newFont)
{
    if (newFont.trimmed().isEmpty())
        return;
    QFont font = lblCaption_->font();
    font.setFamily(newFont);
    lblCaption_->setOwnFont(font);
}

qint16 Ovalis::fontSize() const
{
    // Halves go to the even neighbour: 8.25 reports 8, 10.5 reports 10, 11.5 reports 12.
    return static_cast<qint16>(platform::roundHalfEven(lblCaption_->font().pointSizeF()));
}

void Ovalis::setFontSize(qint16 newFontSize)
{
    if (newFontSize < 1 || newFontSize > MaxFontSize)
        return;
    QFont font = lblCaption_->font();
    font.setPointSizeF(newFontSize);
    lblCaption_->setOwnFont(font);
}

Variant Ovalis::borderColor() const
{
    return asLong(shpBack_->borderColor());
}

void Ovalis::setBorderColor(const Variant& newBorderColor)
{
    if (const std::optional<OleColor> color = oleColorOf(newBorderColor))
        shpBack_->setBorderColor(*color);
}

qint16 Ovalis::borderStyle() const
{
    return shpBack_->borderStyle();
}

void Ovalis::setBorderStyle(qint16 newBorderStyle)
{
    shpBack_->setBorderStyle(newBorderStyle);
}

qint16 Ovalis::borderWidth() const
{
    return shpBack_->borderWidth();
}

void Ovalis::setBorderWidth(qint16 newBorderWidth)
{
    shpBack_->setBorderWidth(newBorderWidth);
}

qint16 Ovalis::shape() const
{
    return shpBack_->shape();
}

void Ovalis::setShape(qint16 newShape)
{
    shpBack_->setShape(newShape);
}

Variant Ovalis::fillFrameColor() const
{
    return asLong(shpBack_->fillColor());
}

void Ovalis::setFillFrameColor(const Variant& newFillFrameColor)
{
    if (const std::optional<OleColor> color = oleColorOf(newFillFrameColor))
        shpBack_->setFillColor(*color);
}

void Ovalis::setLeftTwips(double left)
{
    moveTwips(left, twipsTop_);
}

void Ovalis::setTopTwips(double top)
{
    moveTwips(twipsLeft_, top);
}

void Ovalis::setWidthTwips(double width)
{
    moveTwips(twipsLeft_, twipsTop_, width);
}

void Ovalis::setHeightTwips(double height)
{
    moveTwips(twipsLeft_, twipsTop_, std::nullopt, height);
}

void Ovalis::moveTwips(double left, double top, std::optional<double> width, std::optional<double> height)
{
    // A position or size that cannot be placed on screen (not a number, a negative size, beyond what a
    // widget can span) is refused as a whole and the box stays where it was.
    const auto placeable = [](double v) { return std::isfinite(v) && std::abs(v) <= MaxTwips; };
    const auto validSize = [&](std::optional<double> v) { return !v || (placeable(*v) && *v >= 0); };
    if (!placeable(left) || !placeable(top) || !validSize(width) || !validSize(height))
        return;
    twipsLeft_ = left;
    twipsTop_ = top;
    twipsWidth_ = width.value_or(twipsWidth_);
    twipsHeight_ = height.value_or(twipsHeight_);
    applyGeometry();
}

void Ovalis::applyGeometry()
{
    setGeometry(TwipsRect{twipsLeft_, twipsTop_, twipsWidth_, twipsHeight_}.toPixels());
    // Twips can change within one pixel, which Qt does not report as a resize.
    layoutConstituents();
}

void Ovalis::layoutConstituents()
{
    shpBack_->setTwipsGeometry(TwipsRect{0, 0, twipsWidth_, twipsHeight_});
    // Below twice the inset the caption area has no room in that direction: size 0, never negative.
    lblCaption_->setTwipsGeometry(TwipsRect{CaptionInset, CaptionInset,
                                            std::max(0.0, twipsWidth_ - 2 * CaptionInset),
                                            std::max(0.0, twipsHeight_ - 2 * CaptionInset)});
}

void Ovalis::resizeEvent(QResizeEvent* event)
{
    // A resize in pixels that did not come from the twips (a layout, a direct resize()) becomes the
    // new twips size, so the twips stay the truth of what is on screen.
    const QSize expected = TwipsRect{twipsLeft_, twipsTop_, twipsWidth_, twipsHeight_}.toPixels().size();
    if (event->size() != expected) {
        twipsWidth_ = platform::pixelsToTwips(event->size().width());
        twipsHeight_ = platform::pixelsToTwips(event->size().height());
    }
    layoutConstituents();
}

void Ovalis::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), platform::oleToQColor(ControlBackground));
    shpBack_->paint(painter);
}

void Ovalis::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (platform::isClassicFocusChange(*event, *this))
        emit GotFocus();
}

void Ovalis::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (platform::isClassicFocusChange(*event, *this))
        emit LostFocus();
}

void Ovalis::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Ovalis::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void Ovalis::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void Ovalis::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void Ovalis::InitProperties()
{
    setCaption(objectName());
}

void Ovalis::ReadProperties(const PropertyBag& bag)
{
    // Every key goes through its put, in this order, so Caption and BackColor report a change even
    // when the bag lacks them; a value the put refuses leaves the property as it was.
    const Variant caption = bag.ReadProperty(QStringLiteral("Caption"), Variant(objectName()));
    if (caption.isString() || caption.isNumberType())
        setCaption(platform::CStr(caption));
    setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), backColor()));
    const Variant font = bag.ReadProperty(QStringLiteral("Font"), Variant(fontName()));
    if (font.isString())
        setFontName(font.stringValue());
    const auto readInteger = [&bag](const char* key, qint16 current) {
        return platform::tryCInt(bag.ReadProperty(QString::fromLatin1(key), Variant(std::int16_t(current))));
    };
    if (const auto size = readInteger("FontSize", fontSize()))
        setFontSize(*size);
    setBorderColor(bag.ReadProperty(QStringLiteral("BorderColor"), borderColor()));
    if (const auto style = readInteger("BorderStyle", borderStyle()))
        setBorderStyle(*style);
    if (const auto width = readInteger("BorderWidth", borderWidth()))
        setBorderWidth(*width);
    if (const auto kind = readInteger("Shape", shape()))
        setShape(*kind);
    setFillFrameColor(bag.ReadProperty(QStringLiteral("FillFrameColor"), fillFrameColor()));
}

void Ovalis::WriteProperties(PropertyBag& bag) const
{
    // A caption equal to the instance name is not stored; the back colour never is.
    bag.WriteProperty(QStringLiteral("Caption"), Variant(caption()), Variant(objectName()));
    bag.WriteProperty(QStringLiteral("Font"), Variant(fontName()));
    bag.WriteProperty(QStringLiteral("FontSize"), Variant(std::int16_t(fontSize())));
    bag.WriteProperty(QStringLiteral("BorderColor"), borderColor());
    bag.WriteProperty(QStringLiteral("BorderStyle"), Variant(std::int16_t(borderStyle())));
    bag.WriteProperty(QStringLiteral("BorderWidth"), Variant(std::int16_t(borderWidth())));
    bag.WriteProperty(QStringLiteral("Shape"), Variant(std::int16_t(shape())));
    bag.WriteProperty(QStringLiteral("FillFrameColor"), fillFrameColor());
}

} // namespace kontura
