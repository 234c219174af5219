// An analysis form of the DEA sensitivity wizard (numbered as SndDEAForm says) or one of
// its dialogs. A form never talks to the host: it raises its events to the clsSnd_DEA object that made
// it, which relays or answers them. Every form and dialog of one object works on that object's data and
// draws with its chart module.
#pragma once

#include <EngineView.h>
#include <mdMain.h>

#include "mdGraphs.h"

#include <sensitivity_dea/clsSnd_DEA.h>

#include <widgets/EventForm.h>
#include <widgets/WizardDialogs.h>

#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>

#include <QDir>

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace snddea {

// The events of the four forms; each raises only those it declares.
struct SndFormEvents {
    virtual ~SndFormEvents() = default;
    virtual void UnloadSndDEA(std::int16_t FormID) = 0;
    virtual void ShowSimploSettings() = 0;
    virtual void SendMasseges(const QString& Msg) = 0;
    virtual void ExportData(VariantArray& FinalWeights, VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                            VariantArray& AltPriorityVal, VariantArray& AltPriOrder) = 0;
    virtual void ShowEnvelopChart() = 0;
    virtual void ShowLegend() = 0;
};

// The envelopment chart dialog; its Close raises UnloadEnvelopChart.
struct dlgEnvelopChartEvents {
    virtual ~dlgEnvelopChartEvents() = default;
    virtual void UnloadEnvelopChart() = 0;
};
using EnvelopChartDialog = common::EventForm<dlgEnvelopChartEvents>;

class SndForm : public common::EventForm<SndFormEvents> {
public:
    SndForm(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t FormID,
            QWidget* parent = nullptr)
        : EventForm(parent), FormID(FormID), data_(std::move(data)), charts_(std::move(charts))
    {
    }

    const std::int16_t FormID;

protected:
    // A status text for the host's status bar.
    void status(const QString& text)
    {
        raise([&](SndFormEvents& e) { e.SendMasseges(text); });
    }
    // Cancel: the form asks to be closed and exports nothing.
    void cancel()
    {
        raise([this](SndFormEvents& e) { e.UnloadSndDEA(FormID); });
    }
    // The close box is Cancel; the form stays until the object hides it.
    void onQueryUnload(bool& cancelUnload, platform::UnloadMode mode) override
    {
        if (mode != platform::UnloadMode::FormControlMenu)
            return;
        cancelUnload = true;
        cancel();
    }

    // The help file "Orvex.HLP" in the program folder at the given context.
    void showHelp(std::int32_t context) const
    {
        platform::ShowHelp(QDir(data_->OrvexDir).filePath(QStringLiteral("Orvex.HLP")), context);
    }

    mdMain& data() { return *data_; }
    const mdMain& data() const { return *data_; }
    mdGraphs& charts() { return *charts_; }

private:
    std::shared_ptr<mdMain> data_;
    std::shared_ptr<mdGraphs> charts_;
};

// A form that evaluates through the engine: the engine's status texts go to the host's status bar and
// its busy stretches show the hourglass; each form shows the progress in its own chart.
class SndEngineForm : public SndForm, protected EngineView {
public:
    using SndForm::SndForm;

protected:
    void SendMasseges(const QString& Msg) override { status(Msg); }
    void BeginBusy() override
    {
        if (busyDepth_++ == 0)
            busy_.emplace();
    }
    void EndBusy() override
    {
        if (--busyDepth_ == 0)
            busy_.reset();
    }

private:
    std::optional<platform::Hourglass> busy_;
    int busyDepth_ = 0;
};

} // namespace snddea
