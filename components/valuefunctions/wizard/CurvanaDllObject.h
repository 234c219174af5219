// The wizard object behind the CurvanaDll interface: it owns the wizard's data and its windows, creates
// each window on first use through the page table, shows and hides pages on their requests and relays
// their results, status texts and close requests to the host.
#pragma once

#include "PageTable.h"

#include <valuefunctions/CurvanaDll.h>

#include <widgets/WindowReferences.h>

#include <array>

namespace curvana {

class CurvanaDllObject final : public CurvanaDll {
public:
    explicit CurvanaDllObject(PageTable pages = defaultPageTable());
    ~CurvanaDllObject() override;

    void ShowCurvana() override;
    void TransferData(const Variant& OrvexDir, std::int16_t SelMCDAMethod, std::int16_t AltNum, std::int16_t AttNum,
                      const VariantArray& AltPScore, const VariantArray& AttVData, const VariantArray& AttName,
                      const VariantArray& AttDefinition, const VariantArray& AttProperty) override;
    void TransferVFunData(const VariantArray& ScoreMinimum, const VariantArray& ScoreMiddle,
                          const VariantArray& ScoreMaximum, std::int16_t MaxVal, const VariantArray& VFTechniqueID,
                          const VariantArray& SmpSize, const VariantArray& SmpX, const VariantArray& SmpY,
                          const VariantArray& VFunParA, const VariantArray& VFunParB, const VariantArray& VFunParC,
                          const VariantArray& VFunParD, const VariantArray& VFunType) override;
    void HideForm(std::int16_t frmID) override;
    void ShowForm(std::int16_t frmID, float frmLeft, float frmTop) override;
    void UnloadCurvana() override;
    void UnloadCvnVFS() override;
    platform::EventConnection Advise(CurvanaDllEvents& sink) override { return events_.advise(sink); }

    // The window held in a reference: page numbers 0 to 8, SpecificationWindow for the wizard's specification
    // window; null when the reference is empty.
    static constexpr int SpecificationWindow = SettingsPage + 1;
    CvnPage* window(int reference) const { return references_.window(reference); }
    const CvnMainData& data() const { return *data_; }

private:
    // The object's handlers of its windows' events: one body per event for every window, told which
    // reference holds the window that raised it.
    class Relay final : public CvnPageEvents {
    public:
        void bind(CurvanaDllObject& owner, int reference)
        {
            owner_ = &owner;
            reference_ = reference;
        }
        void ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum, VariantArray& ScoreMiddle,
                           VariantArray& ScoreMaximum, std::int16_t MaxVal, Variant& VFTechniqueID,
                           VariantArray& SmpSize, VariantArray& SmpX, VariantArray& SmpY, VariantArray& VFunParA,
                           VariantArray& VFunParB, VariantArray& VFunParC, VariantArray& VFunParD,
                           VariantArray& VFunType) override;
        void HideForm(std::int16_t frmID) override;
        void ShowForm(std::int16_t frmID, float frmLeft, float frmTop) override;
        void SendMasseges(const QString& Msg) override;
        void ShowCvnVFS() override;
        void UnloadPage() override;
        void UnloadCurvana() override;
        void UnloadCvnVFS() override;

    private:
        CurvanaDllObject* owner_ = nullptr;
        int reference_ = 0;
    };

    // Creates the window of a reference through the page table and connects its events; false when the
    // table has no such window.
    bool create(int reference);
    void showSpecification();
    CvnPage* visiblePage() const;

    PageTable pages_;
    std::shared_ptr<CvnMainData> data_ = std::make_shared<CvnMainData>();
    std::array<Relay, SpecificationWindow + 1> relays_;
    platform::EventSource<CurvanaDllEvents> events_;
    bool endRequested_ = false; // a page raised UnloadCurvana during this run
    // Last, so the windows are released before the sinks they are connected to go.
    common::WindowReferences<CvnPage, SpecificationWindow + 1> references_;
};

} // namespace curvana
