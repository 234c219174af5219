/*
 * Builds the bar as one horizontal row of sunken labels: the simple text's label comes first in
 * the layout and each added panel follows it. simple_ decides whether that first label or the
 * panels are visible; both keep their texts while hidden, so switching back restores them. Callers
 * count panels from 1, and panelLabel() turns that into a vector position, so an index out of
 * range reads as empty text or width 0 and is ignored when writing.
 */
#include "StatusBar.h"

#include <platform/core/Units.h>

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace platform {

namespace {

QLabel* sunkenLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Plain text format shows a panel text such as "<b>" literally instead of as markup.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(2, 0, 2, 0);
    return label;
}

} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)), simpleLabel_(sunkenLabel(this))
{
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    layout_->addWidget(simpleLabel_, 1);
    simpleLabel_->hide();
    setFixedHeight(22);
}

int StatusBar::addPanel(const QString& text, double widthTwips, PanelStyle style, bool spring)
{
    QLabel* label = sunkenLabel(this);
    // A date panel ignores `text`. The C locale and fixed pattern put the month first, without
    // leading zeros, whatever the user's regional settings.
    label->setText(style == DatePanel ? QLocale::c().toString(QDate::currentDate(), QStringLiteral("M/d/yyyy")) : text);
    // A fixed panel keeps its exact width; a spring panel takes it as a minimum and grows through
    // the stretch factor of 1 given below.
    if (!spring)
        label->setFixedWidth(twipsToPixelsRounded(widthTwips));
    else
        label->setMinimumWidth(twipsToPixelsRounded(widthTwips));
    layout_->addWidget(label, spring ? 1 : 0);
    // A panel added during simple mode stays hidden until setSimple(false) shows it.
    label->setVisible(!simple_);
    panels_.push_back({label, style});
    return panelCount();
}

QLabel* StatusBar::panelLabel(int index) const
{
    return index >= 1 && index <= panelCount() ? panels_[static_cast<size_t>(index - 1)].label : nullptr;
}

QString StatusBar::panelText(int index) const
{
    const QLabel* label = panelLabel(index);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text)
{
    if (QLabel* label = panelLabel(index))
        label->setText(text);
}

double StatusBar::panelWidth(int index) const
{
    const QLabel* label = panelLabel(index);
    // A hidden label may not have been laid out yet, so its minimum width is used: both
    // setFixedWidth and setMinimumWidth store the requested width there.
    return label ? pixelsToTwips(label->width() > 0 && label->isVisible() ? label->width() : label->minimumWidth()) : 0;
}

void StatusBar::setPanelWidth(int index, double twips)
{
    if (QLabel* label = panelLabel(index))
        label->setFixedWidth(twipsToPixelsRounded(twips));
}

void StatusBar::setSimple(bool simple)
{
    simple_ = simple;
    simpleLabel_->setVisible(simple);
    for (const Panel& panel : panels_)
        panel.label->setVisible(!simple);
}

QString StatusBar::simpleText() const { return simpleLabel_->text(); }

void StatusBar::setSimpleText(const QString& text) { simpleLabel_->setText(text); }

QString StatusBar::shownText() const
{
    if (simple_)
        return simpleText();
    QStringList texts;
    for (const Panel& panel : panels_)
        texts << panel.label->text();
    return texts.join(QStringLiteral(" | "));
}

} // namespace platform
