/*
 * Lays out a placeholder window whose only behaviour is its Cancel button: Click goes to SndForm's
 * cancel, which raises UnloadSndDEA with the form's number and leaves the hiding to the receiver.
 */
#include "SndFormStandIn.h"

#include <platform/controls/Buttons.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace snddea {

namespace {

// Number 3 is served by the default branch, so a number outside 0 to 3 would also read as the
// score effect.
QString AnalysisName(std::int16_t FormID)
{
    switch (FormID) {
    case 0: return QStringLiteral("bar chart");
    case 1: return QStringLiteral("cone chart");
    case 2: return QStringLiteral("slider chart");
    default: return QStringLiteral("score effect");
    }
}

} // namespace

SndFormStandIn::SndFormStandIn(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t FormID)
    : SndForm(std::move(data), std::move(charts), FormID),
      cancel_(new platform::CommandButton(QStringLiteral("&Cancel"), this))
{
    setCaption(QStringLiteral("Sensitivity Analysis Wizard: DEA"));
    // The widgets have this form or its layout as parent, so Qt deletes them with it.
    cancel_->setCancelButton(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        new QLabel(QStringLiteral("The %1 analysis is not built yet.").arg(AnalysisName(FormID)), this));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel_);
    column->addLayout(row);
    // A size of its own before it is centred, as every form has.
    setClientSize(5400, 1800);
    connect(cancel_, &platform::CommandButton::Click, this, [this] { cancel(); });
}

} // namespace snddea
