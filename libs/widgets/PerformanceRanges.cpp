/*
 * Lays out and fills a frame with two lines, target above reference, each a name and the two ends
 * of a score range. The labels are created once and only their captions change later, so build
 * must run before show, which writes through pointers that are null until then.
 */
#include "PerformanceRanges.h"

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>

namespace common {

namespace {

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, 255);
    return l;
}

QString text(double score) { return platform::CStr(platform::Variant(score)); }

} // namespace

void PerformanceRanges::build(QWidget* parent, double left, double top, double width, double height)
{
    framePerfRange = new platform::Frame(QString(), parent);
    // A child widget leaves its background unpainted by default, so without this the controls
    // under the frame would show through.
    framePerfRange->setAutoFillBackground(true);
    platform::moveControl(*framePerfRange, left, top, width, height);
    lblTargetAtt = label(QString(), framePerfRange, 120, 180, 3000);
    label(QStringLiteral("From"), framePerfRange, 120, 480, 420);
    lblTarRangeLow = label(QString(), framePerfRange, 600, 480, 1100);
    label(QStringLiteral("to"), framePerfRange, 1740, 480, 300);
    lblTarRangeHigh = label(QString(), framePerfRange, 2040, 480, 1100);
    lblRefAtt = label(QString(), framePerfRange, 120, 900, 3000);
    label(QStringLiteral("From"), framePerfRange, 120, 1200, 420);
    lblRefRangeLow = label(QString(), framePerfRange, 600, 1200, 1100);
    label(QStringLiteral("to"), framePerfRange, 1740, 1200, 300);
    lblRefRangeHigh = label(QString(), framePerfRange, 2040, 1200, 1100);
}

void PerformanceRanges::show(const QString& target, const QString& reference, bool benefitTarget, double targetWorst,
                             double targetBest, double referenceWorst, double referenceBest)
{
    lblTargetAtt->setCaption(target);
    lblRefAtt->setCaption(reference);
    // One flag orders both rows. For a cost target with worst 90 and best 10 this row reads 10 to
    // 90, and a reference with worst 0 and best 50 reads 50 to 0.
    lblTarRangeLow->setCaption(text(benefitTarget ? targetWorst : targetBest));
    lblTarRangeHigh->setCaption(text(benefitTarget ? targetBest : targetWorst));
    lblRefRangeLow->setCaption(text(benefitTarget ? referenceWorst : referenceBest));
    lblRefRangeHigh->setCaption(text(benefitTarget ? referenceBest : referenceWorst));
}

} // namespace common
