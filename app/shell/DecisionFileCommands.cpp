/*
 * Opens a decision document into a window of its own and saves it again, behind the interface the
 * rest of the program calls. An open reads the file, moves its records into a document slot,
 * creates a window bound to that slot and then fills the window from the slot, so the records must
 * be in place before the filling starts. A save runs the other way: the window's table, situation
 * text and hierarchy go back into the slot's records and from there to disk. Window and slot refer
 * to each other, the window by slot number and the slot by pointer.
 */
#include "DecisionFileCommands.h"

#include "DocumentOpen.h"
#include "DocumentSave.h"
#include "FileCommands.h"

#include <state/DocSlots.h>
#include <state/MainFrame.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <document/AnalysisMenus.h>

#include <state/DocumentState.h>
#include <tables/TableServices.h>
#include <document/AlternativesRow.h>
#include <document/DocumentHierarchy.h>
#include <document/DocumentSaveAs.h>
#include <document/DS.h>
#include <document/frmTemplate.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Strings.h>
#include <platform/forms/MdiMainWindow.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <QFileInfo>

namespace shell {

namespace {

// The untitled test looks at the first eight characters of the caption in any letter case.
bool isUntitled(const document::frmTemplate& window)
{
    return window.caption().left(8).compare(QLatin1String("Untitled"), Qt::CaseInsensitive) == 0;
}

void openDecisionFile(const QString& FileName)
{
    // The new window becomes a child of the main frame's workspace, so without a frame the open
    // ends before the file is read or a slot is taken.
    state::MainFrame* main = state::InstalledMainFrame();
    if (!main)
        return;
    // Nothing is taken before the file has been read whole.
    std::optional<common::DecisionRecords> read = ReadDecisionFileForOpen(FileName);
    if (!read)
        return;

    // A refused file has already returned, leaving the status text, the busy state and the slots
    // as they were. BusyState goes back to Idle by hand near the end, so an early return added in
    // between must reset it too.
    state::SetStatusText(QStringLiteral(" Opening a selected file ..."));
    state::BusyState = state::Busy::OpeningDocument;
    const platform::Hourglass busy;
    const int s = state::GetFreeDocIndex();
    const QFileInfo file(FileName);
    {
        state::DocSlot& doc = state::docSlot(s);
        // The records are moved, not copied, so `read` must not be used for them afterwards; the
        // steps below take them from the slot.
        doc.records = std::move(*read);
        doc.state.IsFree = false;
        doc.state.IsModified = false;
        // For "C:/work/Plan.orx" the folder becomes "C:/work/", the file name "Plan.orx" and the
        // window's caption "PLAN.ORX".
        doc.state.FileFolder = file.absolutePath() + QLatin1Char('/');
        doc.state.FileName = file.fileName();
    }
    auto* window = new document::frmTemplate;
    window->setSlot(s);
    // CheckFileNotOpen reaches the caption through this pointer and passes over a slot that has
    // none.
    state::docSlot(s).fDocument = window;
    window->setCaption(file.fileName().toUpper());
    main->workspace().addChild(window, &window->menus);

    const common::DecisionRecords& records = state::docSlot(s).records;
    ShowDocModel(*window, s);
    LoadStatusToForm(*window, s);
    LoadAlternativesToForm(*window, s, records.DecisionFileHeader.AltNum);
    document::LoadHierarchyShapes(*window, s, records.DocHierarchy.TotalCritNum);

    // The situation as rich text beside the file, else its plain copy from the header, laid out at the
    // wrap width it keeps.
    document::WrapDecisionSituation(*window->RTBoxDS);
    if (!window->RTBoxDS->loadFile(FindSituationFile(FileName))) {
        platform::Beep();
        // The open goes on after this message: the box gets the plain text from the header
        // instead, the copy that WriteDocumentFiles renews on a save.
        platform::MsgBox(QStringLiteral("The relevant Rich Text Format file about the decision context can not be "
                                        "shown.\rBut anyway, you can get a plain text about the decision context."),
                         platform::vbInformation, QStringLiteral("Orvex"));
        window->RTBoxDS->setText(records.DecisionFileHeader.SituationText);
    }
    // Formats the situation text besides filling the tables, so it follows both ways of putting
    // that text into the box.
    RefreshTablesAfterLoad(*window);
    document::ShowSAMenus(*window, s);
    state::SetWorkflowStage(*window, records.DocStatus.WorkflowStage);
    state::BusyState = state::Busy::Idle;
    state::SetStatusText(QStringLiteral(" Ready."));
    main->workspace().activateChild(window);
}

class ProgramFiles final : public state::DocumentFiles {
public:
    bool SaveActiveDocument(int slot, document::frmTemplate& window) override
    {
        const QString path = state::DocumentPath(slot);
        // An untitled window or an empty path gives the save no file to write to, so the user is
        // asked through Save As and its result is passed on.
        if (isUntitled(window) || path.isEmpty())
            return document::SaveDocumentAs(slot, window, window.caption().left(9));
        if (!state::SaveDecisionFile(slot, window, path))
            return false;
        // Reached only when both the decision file and the situation file were written; after a
        // failure the document still counts as modified.
        state::docSlot(slot).state.IsModified = false;
        return true;
    }

    bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path) override
    {
        state::SetStatusText(QStringLiteral(" Saving current file ..."));
        const bool saved = WriteDocumentFiles(slot, {*window.gridDTScores, *window.RTBoxDS, window.hierarchy()}, path);
        // On a failure WriteDocumentFiles has already set this text before its message, so this
        // line matters for the successful save.
        state::SetStatusText(QStringLiteral(" Ready"));
        return saved;
    }

    void OpenDecisionFile(const QString& FileName) override { openDecisionFile(FileName); }
};

} // namespace

state::DocumentFiles& ProgramDocumentFiles()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static ProgramFiles files;
    return files;
}

bool CheckFileNotOpen(const QString& FileName)
{
    for (const state::DocSlot& doc : state::DocSlots) {
        if (doc.state.IsFree || !doc.fDocument)
            continue;
        // An opened document's caption is its file name without the folder, in capitals. FileName
        // therefore has to be a bare name too: "plan.orx" matches "PLAN.ORX", while a full path
        // would not match it.
        if (doc.fDocument->caption().compare(FileName, Qt::CaseInsensitive) == 0) {
            platform::Beep();
            platform::MsgBox(QStringLiteral("The file with the same name has been already opened. If you want to open "
                                            "the file, please open it with the other name."),
                             platform::vbExclamation, QStringLiteral("Orvex"));
            return false;
        }
    }
    return true;
}

void ShowDocModel(document::frmTemplate& window, int slot)
{
    const common::DecisionFileHeader& header = state::docSlot(slot).records.DecisionFileHeader;
    window.lblObjective->setCaption(platform::RTrim(header.DecisionGoal));
    window.lblTitle->setCaption(platform::RTrim(header.DecisionTitle));
    window.lblCriterionNo->setCaption(QString::number(header.CritCount));
    window.lblAttributeNo->setCaption(QString::number(header.AttNum));
    window.lblAlternativeNo->setCaption(QString::number(header.AltNum));
    // A header with a model other than these three leaves the panel showing what it showed before.
    if (header.SelMCDAMethod == common::ModelMAVT || header.SelMCDAMethod == common::ModelAHP ||
        header.SelMCDAMethod == common::ModelDEA)
        state::SetModelPanel(header.SelMCDAMethod);
}

void LoadStatusToForm(document::frmTemplate& window, int slot)
{
    const common::DocStatus& status = state::docSlot(slot).records.DocStatus;
    // The flags are stored as -1 for true, so 0, and also 1, reads as not protected.
    window.ShowProtection(status.HierarchyProtected == -1, status.ScoresProtected == -1);
}

void LoadAlternativesToForm(document::frmTemplate& window, int slot, int AltNum)
{
    // The placement is worked out from the controls' present widths and positions together with
    // the number of alternatives; it yields both the paging state and the left edge of the first
    // box.
    const document::AlternativesRow row =
        document::PlaceAlternativesRow(platform::controlWidth(*window.picAltPanel), platform::controlWidth(*window.tbAddAlt),
                                       platform::controlLeft(*window.cmdBack), platform::controlWidth(*window.cmdBack),
                                       AltNum);
    for (platform::CommandButton* button : {window.cmdBackFast, window.cmdBack, window.cmdGo, window.cmdGoFast})
        button->setEnabled(row.pagingEnabled);
    document::LoadAlternativeBoxes(window.hierarchy().ovslAlt, state::docSlot(slot).records.DocAlternatives, AltNum,
                                   row.firstLeft);
}

void RefreshTablesAfterLoad(document::frmTemplate& window)
{
    document::FormatDecisionSituation(window);
    tables::FillTablesOfOpenedDocument(window);
}

} // namespace shell
