// The wizards a window launches and the handling of their events. The main window and every document
// window own one WizardHost each (a child object, found with HostOf): its references keep the wizard
// objects alive and receive their events, and each remembers the document window it was launched for.
//
// Every handler writes the document its wizard was launched for, never simply the window that is active
// when the event arrives: a modeless weights wizard may finish while another document is in front. When
// that document window closes, the wizards launched for it end (their unload method, then the release),
// and nothing more is written.
#pragma once

#include <priorities/PrilvaneDll.h>
#include <sensitivity_dea/clsSnd_DEA.h>
#include <sensitivity_mavt/SendoraDll.h>
#include <valuefunctions/CurvanaDll.h>
#include <weights_ahp/Tlv_AHP.h>
#include <weights_dea/Tlv_DEA.h>
#include <weights_mavt/Tlv_MAVT.h>
#include <wtp/clsWTP.h>

#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

namespace document {
class frmTemplate;
}

namespace hosting {

struct PriorityResults;

class WizardHost : public QObject {
    Q_OBJECT
public:
    // A host for the main window (ownWindow null: it serves the active document window) or for the
    // document window ownWindow (it serves that window's document). The window is the host's parent.
    WizardHost(QObject& window, document::frmTemplate* ownWindow);
    ~WizardHost() override;

    bool isMainWindowHost() const { return !ownWindow_; }

    // The references, empty while their wizard does not run.
    platform::WithEvents<CurvanaDll, CurvanaDllEvents> mCurvana;
    platform::WithEvents<Tlv_MAVT, Tlv_MAVTEvents> mTolvaneMAVT;
    platform::WithEvents<Tlv_DEA, Tlv_DEAEvents> mTolvaneDEA;
    platform::WithEvents<Tlv_AHP, Tlv_AHPEvents> mTolvaneAHP;
    platform::WithEvents<PrilvaneDll, PrilvaneDllEvents> mPrilvane;
    platform::WithEvents<clsSnd_DEA, clsSnd_DEAEvents> mSendora_DEA;
    platform::WithEvents<SendoraDll, SendoraDllEvents> mSendora_MAVT;
    platform::WithEvents<clsWTP, clsWTPEvents> mPaywick;

    // The launchers. The caller has saved the document first where the launch reads the decision file.
    void RunCurvana();
    void RunTolvane();
    void RunPrilvane();
    // The document window's Analysis menu (they do not save first).
    void mnuAS_WTP_Click();
    void mnuAUA_MAVT_Proportion_Click();
    void mnuASA_MAVT_Proportion_Click();
    void mnuASA_DEA_Bars_Click();
    void mnuASA_DEA_Cones_Click();
    void mnuASA_DEA_Sliders_Click();
    // The main window's sensitivity buttons, "WEA" (weights effect) and "SEA" (score effect): the MAVT
    // wizard for MAVT and AHP documents, the DEA wizard for DEA documents; the status text afterwards.
    void SensitivityButtonClick(const QString& key);

    // The handlers, named reference_event.
    void mCurvana_ExportResults(platform::VariantArray& AttVData, platform::VariantArray& ScoreMinimum,
                                platform::VariantArray& ScoreMiddle, platform::VariantArray& ScoreMaximum,
                                std::int16_t MaxVal, platform::Variant& VFTechniqueID,
                                platform::VariantArray& SmpSize, platform::VariantArray& SmpX,
                                platform::VariantArray& SmpY, platform::VariantArray& VFunParA,
                                platform::VariantArray& VFunParB, platform::VariantArray& VFunParC,
                                platform::VariantArray& VFunParD, platform::VariantArray& VFunType);
    void mCurvana_SendMasseges(const QString& Msg);
    void mCurvana_UnloadCurvana();
    void mCurvana_UnloadCvnVFS();

    void mTolvaneMAVT_ExportDirectAW(const QString& VJType, std::int16_t RefAttID, platform::VariantArray& Weights,
                                     platform::VariantArray& WeightsH, platform::VariantArray& WeightsL);
    void mTolvaneMAVT_ExportTradeOffsW(const QString& VJType, platform::VariantArray& Weights,
                                       platform::VariantArray& WeightsH, platform::VariantArray& WeightsL);
    void mTolvaneMAVT_SendMasseges(const QString& Msg);
    void mTolvaneMAVT_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);

    void mTolvaneDEA_ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                    platform::Variant& RefAttWR, platform::VariantArray& Weights,
                                    platform::VariantArray& WeightsH, platform::VariantArray& WeightsL);
    void mTolvaneDEA_ExportTradeOffsBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                       platform::Variant& RefAttWR, platform::VariantArray& Weights,
                                       platform::VariantArray& WeightsH, platform::VariantArray& WeightsL);
    void mTolvaneDEA_ExportABScores(platform::VariantArray& AX, platform::VariantArray& AY,
                                    platform::VariantArray& BX, platform::VariantArray& BY,
                                    platform::VariantArray& AOrientation, platform::VariantArray& ALX,
                                    platform::VariantArray& ALY, platform::VariantArray& AUX,
                                    platform::VariantArray& AUY);
    void mTolvaneDEA_SendMasseges(const QString& Msg);
    void mTolvaneDEA_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);

    void mTolvaneAHP_ExportAttWeights(const QString& VJType, platform::VariantArray& Weights,
                                      platform::VariantArray& WeightsU, platform::VariantArray& WeightsL);
    void mTolvaneAHP_ExportPairCompData(std::int16_t CritID, const QString& ScaleType,
                                        platform::VariantArray& Element, platform::VariantArray& ElementL,
                                        platform::VariantArray& ElementH);
    void mTolvaneAHP_SendMasseges(const QString& Msg);
    void mTolvaneAHP_UnloadTolvane(std::int16_t fIndex, bool WeightsDone);

    void mPrilvane_ExportMAVTData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                                  platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                                  platform::VariantArray& AltPriOrder);
    void mPrilvane_ExportAHPData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                                 platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                                 platform::VariantArray& AltPriOrder);
    void mPrilvane_ExportDEAData(std::int16_t RTSType, platform::VariantArray& FinalWeights,
                                 platform::VariantArray& FinalWeightsU, platform::VariantArray& FinalWeightsL,
                                 platform::VariantArray& AltPriorityVal, platform::VariantArray& AltPriOrder,
                                 platform::VariantArray& AttW);
    void mPrilvane_ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal);
    void mPrilvane_SendMasseges(const QString& Msg);
    void mPrilvane_UnloadPrilvane();

    void mSendora_DEA_ExportData(platform::VariantArray& FinalWeights, platform::VariantArray& FinalWeightsU,
                                 platform::VariantArray& FinalWeightsL, platform::VariantArray& AltPriorityVal,
                                 platform::VariantArray& AltPriOrder);
    void mSendora_DEA_SendMasseges(const QString& Msg);
    void mSendora_DEA_UnloadSndDEA(std::int16_t FormID);
    void mSendora_MAVT_SendMasseges(const QString& Msg);
    void mSendora_MAVT_ShowSendora(std::int16_t FormID);
    void mSendora_MAVT_UnloadSendora(std::int16_t FormID);

    void mPaywick_SendMasseges(const QString& Msg);
    void mPaywick_UnloadPaywick();

private:
    struct Sinks;
    // The document window a reference was launched for. Held as a QObject so that a window in the middle
    // of its destruction can still be compared with it without a cast to its already destroyed class.
    struct Served {
        QPointer<QObject> window;
    };
    enum Reference { Curvana, TolvaneMAVT, TolvaneDEA, TolvaneAHP, Prilvane, SendoraDEA, SendoraMAVT, Paywick, Count };

    // The window a launch of this host serves: its own, or the active one for the main window.
    document::frmTemplate* launchWindow() const;
    void remember(Reference which, document::frmTemplate& window);
    document::frmTemplate* served(Reference which) const;
    // Ends every wizard launched for the window, without writing anything.
    void endWizardsFor(const QObject* window);
    void endWizard(Reference which);
    // Empties a reference and forgets the window it served, then has the wizard unload (when one ran)
    // through `unload`: the wizard is held for the call, and nothing it raises meanwhile reaches this host.
    template <class Ref, class Unload>
    void release(Reference which, Ref& ref, Unload unload)
    {
        const auto wizard = ref.get();
        ref.reset();
        served_[which].window.clear();
        if (wizard)
            unload(*wizard);
    }

    void launchSensitivityMavt(std::int16_t form);
    void launchSensitivityDea(std::int16_t form);
    void storePriorities(Reference which, const PriorityResults& results, const std::optional<QString>& modelName,
                         const platform::VariantArray* attW);
    void weightsDone(Reference which, bool WeightsDone);

    document::frmTemplate* ownWindow_;
    std::unique_ptr<Sinks> sinks_;
    Served served_[Count];
};

// A priority wizard's results into the window's document, its results table laid out and filled, stage 70,
// the document saved. False when the results were empty.
bool StoreResults(document::frmTemplate& window, const PriorityResults& results,
                  const std::optional<QString>& modelName, const platform::VariantArray* attW);

// The host of the main window or of a document window, made on first use.
WizardHost& HostOf(QObject& window);

// The document window's Process and Analysis commands of the wizards, by menu item name; false for
// another name. The Process commands save the document first.
bool DocumentMenuClick(document::frmTemplate& window, const QString& name);

// The main window's toolbar buttons "ValueFunctions", "ValueJudgments", "RankAlt", "WEA" and "SEA" for
// the active document window, after its save (`saved` tells whether it succeeded).
void MainToolbarLaunch(QObject& mainWindow, const QString& key, bool saved);

} // namespace hosting
