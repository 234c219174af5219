/*
 * Places a QTabBar along the top of the widget, paints a frame under it and reports selections as
 * Click. Callers count tabs from 1 while Qt counts from 0, so indexes are shifted on the way in
 * and out. keys_ runs parallel to the bar's tabs and must grow with them. selecting_ silences the
 * bar's own change signal while code changes the tab, which lets setSelectedItem() raise Click
 * itself, exactly once.
 */
#include "TabStrip.h"

#include <platform/core/Units.h>

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace platform {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    connect(bar_, &QTabBar::currentChanged, this, [this] {
        if (!selecting_)
            emit Click();
    });
    // A click on the tab already selected changes nothing in Qt, but is a Click all the same.
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
        // Qt sends tabBarClicked before it switches tabs, so a press on another tab fails this
        // test and gets its Click from currentChanged. A press beside the tabs arrives as -1.
        if (index >= 0 && index == bar_->currentIndex())
            emit Click();
    });
}

int TabStrip::addTab(const QString& caption, const QString& key)
{
    selecting_ = true; // Qt selects the first tab added; the classic strip starts on tab 1 without a Click
    bar_->addTab(caption);
    selecting_ = false;
    keys_ << key;
    layoutTabs();
    return tabCount();
}

int TabStrip::tabCount() const { return bar_->count(); }
QString TabStrip::tabCaption(int index) const { return bar_->tabText(index - 1); }
QString TabStrip::tabKey(int index) const { return index >= 1 && index <= keys_.size() ? keys_[index - 1] : QString(); }

int TabStrip::tabIndex(const QString& key) const
{
    const int at = static_cast<int>(keys_.indexOf(key));
    // An empty key finds nothing, even when tabs were added without one. The 0 returned makes
    // setSelectedKey() do nothing, without a Click.
    return key.isEmpty() || at < 0 ? 0 : at + 1;
}

int TabStrip::selectedItem() const { return bar_->currentIndex() + 1; }

void TabStrip::setSelectedItem(int index)
{
    if (index < 1 || index > tabCount())
        return;
    selecting_ = true;
    bar_->setCurrentIndex(index - 1);
    selecting_ = false;
    // Raised by hand because setCurrentIndex() signals nothing when the tab is already current.
    // selecting_ is cleared first, so a handler may select another tab.
    emit Click();
}

void TabStrip::setTabFixedWidth(double twips)
{
    fixedWidthPx_ = std::max(0, twipsToPixelsRounded(twips));
    // The style sheet gets 8 pixels less than the requested width, so 100 becomes 92, and never a
    // negative number. An empty sheet returns the tabs to their caption widths.
    const QString sheet = fixedWidthPx_ > 0
        ? QStringLiteral("QTabBar::tab { width: %1px; }").arg(std::max(0, fixedWidthPx_ - 8))
        : QString();
    bar_->setStyleSheet(sheet);
    layoutTabs();
}

QRect TabStrip::clientRect() const
{
    const int top = bar_->sizeHint().height();
    // With a bar 24 high in a 300 by 200 strip this gives x 2, y 26, width 296, height 172: two
    // pixels free at the left, right and bottom.
    return QRect(2, top + 2, std::max(0, QWidget::width() - 4), std::max(0, QWidget::height() - top - 4));
}

// The strip's own position is added because the form places its panels in the container's
// coordinates, not in the strip's.
double TabStrip::clientLeft() const { return pixelsToTwips(x() + clientRect().x()); }
double TabStrip::clientTop() const { return pixelsToTwips(y() + clientRect().y()); }
double TabStrip::clientWidth() const { return pixelsToTwips(clientRect().width()); }
double TabStrip::clientHeight() const { return pixelsToTwips(clientRect().height()); }

void TabStrip::layoutTabs() { bar_->setGeometry(0, 0, QWidget::width(), bar_->sizeHint().height()); }

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the bar's lower edge so that the two overlap and leave no
    // gap.
    frame.rect = QRect(0, bar_->sizeHint().height() - 1, QWidget::width(), QWidget::height() - bar_->sizeHint().height() + 1);
    frame.tabBarSize = bar_->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace platform
