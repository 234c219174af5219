/*
 * Builds a small wizard page whose Cancel button runs endWizard, which raises the page's hide
 * event and then UnloadPrilvane.
 */
#include "PlvPageStandIn.h"

#include <platform/controls/Buttons.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace prilvane {

// The model name only fills the caption and the notice; it changes nothing in how the page
// behaves.
PlvPageStandIn::PlvPageStandIn(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts,
                               const QString& model)
    : PlvPage(std::move(data), std::move(charts)),
      cancel_(new platform::CommandButton(QStringLiteral("&Cancel"), this))
{
    setCaption(QStringLiteral("Priority Computation Wizard: ") + model);
    cancel_->setCancelButton(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("The %1 priority page is not built yet.").arg(model), this));
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width and keeps Cancel at the end of the row.
    row->addStretch();
    row->addWidget(cancel_);
    column->addLayout(row);
    // A size of its own before it is centred, as every page has.
    setClientSize(5400, 1800);
    connect(cancel_, &platform::CommandButton::Click, this, [this] { endWizard(); });
}

} // namespace prilvane
