// The wizard object behind the clsSnd_DEA interface: it owns the object's data, its chart module and its
// windows, makes each analysis form and dialog through the form table, centres it and shows it modally,
// and relays the forms' status texts, results and close requests to the host.
#pragma once

#include "SndFormTable.h"

#include <sensitivity_dea/clsSnd_DEA.h>

#include <widgets/WindowReferences.h>

#include <QPointer>

#include <array>

namespace snddea {

class clsSnd_DEAObject final : public clsSnd_DEA {
public:
    explicit clsSnd_DEAObject(SndFormTable table = defaultFormTable());
    ~clsSnd_DEAObject() override;

    void GetCurFileData(Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName) override;
    void ShowSendora_DEA(std::int16_t& frmID) override;
    void UnloadSndDEA(std::int16_t FormID) override;
    platform::EventConnection Advise(clsSnd_DEAEvents& sink) override { return events_.advise(sink); }

    // The event-receiving references, in their declaration order; the forms' by their form number.
    enum Reference {
        mBars = BarsForm,
        mCones = ConesForm,
        mSliders = SlidersForm,
        mScores = ScoreEffectForm,
        mSimploSettings,
        mLegend,
        mEnvelopChart,
        ReferenceCount
    };
    // The window a reference holds; null when it is empty.
    platform::Form* window(Reference reference) const { return references_.window(reference); }
    const mdMain& data() const { return *data_; }
    mdGraphs& charts() const { return *charts_; }

private:
    // The handlers of the windows' events, one per event a window raises.
    void mBars_UnloadSndDEA(std::int16_t FormID);
    void mBars_ShowSimploSettings();
    void mBars_SendMasseges(const QString& Msg);
    void mBars_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R);
    void mBars_ShowEnvelopChart();
    void mCones_UnloadSndDEA(std::int16_t FormID);
    void mCones_ShowSimploSettings();
    void mCones_SendMasseges(const QString& Msg);
    void mCones_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R);
    void mCones_ShowEnvelopChart();
    void mSliders_UnloadSndDEA(std::int16_t FormID);
    void mSliders_ShowSimploSettings();
    void mSliders_SendMasseges(const QString& Msg);
    void mSliders_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R);
    void mSliders_ShowLegend();
    void mScores_UnloadSndDEA(std::int16_t FormID);
    void mScores_SendMasseges(const QString& Msg);
    void mSimploSettings_UnloadSimploSettings();
    void mLegend_UnloadLegend();
    void mEnvelopChart_UnloadEnvelopChart();

    // What the relays have in common.
    void relayUnloadSndDEA(std::int16_t FormID);
    void relaySendMasseges(const QString& Msg);
    void relayExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R);
    void openDialog(Reference dialog);
    void closeDialog(Reference dialog);
    // Refuses a decision the analysis cannot take: a failed read, a model the programs cannot take, or
    // for the bars and sliders bounds their scales cannot take (with its message). True when the form
    // may be made.
    bool canAnalyse(std::int16_t frmID);

    struct FormHandlers;
    static const std::array<FormHandlers, 4> Handlers;
    class FormRelay;
    struct DialogRelay;

    // Creates the window of a reference through the table and connects its events; false when the table
    // has no such window.
    bool create(Reference reference);

    SndFormTable table_;
    std::shared_ptr<mdMain> data_ = std::make_shared<mdMain>();
    std::shared_ptr<mdGraphs> charts_ = std::make_shared<mdGraphs>();
    std::array<std::unique_ptr<SndFormEvents>, 4> formRelays_;
    std::unique_ptr<DialogRelay> dialogRelay_;
    platform::EventSource<clsSnd_DEAEvents> events_;
    // Last, so the windows are released before the sinks they are connected to go.
    common::WindowReferences<platform::Form, ReferenceCount> references_;
};

} // namespace snddea
