/*
 * Builds the pairwise comparison wizard's window and runs its three pages. The constructor creates
 * and connects the controls; onLoad then fills the scale tables, the criterion lists and the first
 * pair, so no page has content before it. A click on a level button or a drag on the verbal panel
 * goes through MoveScalePointer to StoreJudgment, which writes to the shared data, and the matrix
 * labels, priorities and consistency ratio are renewed afterwards. CurTargetCrit, CurPairButton
 * and CurScaleType tie the pages together, while IgnoreComboClicks holds back the list handlers as
 * code changes a selection. Finish and Cancel leave by raising events to the host.
 */
#include "frmPairComp.h"

#include "PairCompDrawings.h"
#include "PairCompPictures.h"
#include "ScalePointer.h"

#include <AhpJudgments.h>
#include <CalPriorities.h>
#include <VerbalScale.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Format.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>

#include <QDir>

#include <cmath>

namespace tolvane_ahp {

namespace {

constexpr int HelpContext = 4005025;
constexpr Qt::CursorShape ArrowAndHourglass = Qt::BusyCursor;

// Returns the control it has placed, so that creating, placing and storing it fit in one
// expression. Ownership stays with the Qt parent given at construction.
template <class T>
T* placed(T* control, double left, double top, double width, double height)
{
    platform::moveControl(*control, left, top, width, height);
    return control;
}

// The background is filled because these panels lie over one another; a plain child widget paints
// none, and the page beneath would show through.
QWidget* panel(QWidget* parent, double left, double top, double width, double height)
{
    auto* w = placed(new QWidget(parent), left, top, width, height);
    w->setAutoFillBackground(true);
    return w;
}

} // namespace

frmPairComp::frmPairComp(std::shared_ptr<mdTlvMain> data, QWidget* parent) : platform::Form(parent), data_(std::move(data))
{
    buildControls();
}

frmPairComp::~frmPairComp() = default;

void frmPairComp::buildControls()
{
    using namespace platform;
    // The design's font, so that the captions fit the boxes they were sized for.
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    setClientSize(9675, 6420);

    // The three pages share one rectangle. All of them stay in place, and showPage picks the
    // visible one by raising it.
    for (int i = 0; i < 3; ++i)
        picPanel[i] = panel(this, 60, 60, 9555, 5715);

    auto button = [this](const char* caption, double left, double top, double width, double height, QWidget* parent) {
        return placed(new CommandButton(QString::fromUtf8(caption), parent), left, top, width, height);
    };
    cmdHelp = button("&Help", 120, 5895, 1095, 375, this);
    cmdBack = button("< &Back", 4500, 5895, 1095, 375, this);
    cmdNext = button("&Next >", 5655, 5895, 1095, 375, this);
    cmdFinish = button("&Finish", 6960, 5895, 1095, 375, this);
    cmdCancel = button("&Cancel", 8265, 5895, 1095, 375, this);
    cmdCancel->setCancelButton(true);

    // Scale-type page.
    QWidget* page0 = picPanel[0];
    cmbScaleTypes = placed(new ComboBox(ComboBox::DropdownList, page0), 240, 480, 3735, 315);
    frameJdgSubject = placed(new Frame(QStringLiteral("Judgment subject"), page0), 4260, 120, 5055, 855);
    // A little wider than designed: the option mark here is wider than the classic one.
    optImportance = placed(new OptionButton(QStringLiteral("Importance"), frameJdgSubject), 900, 360, 1215, 315);
    optPreference = placed(new OptionButton(QStringLiteral("Preference"), frameJdgSubject), 3060, 360, 1215, 315);
    picScaleTypes = placed(new PictureBox(page0), 240, 1620, 9135, 3975);
    picScaleTypes->setAutoRedraw(true);

    // Comparison page.
    QWidget* page1 = picPanel[1];
    auto label = [](const char* caption, double left, double top, double width, double height, QWidget* parent) {
        return placed(new Label(QString::fromUtf8(caption), parent), left, top, width, height);
    };
    lbl[1] = label("Target criterion:", 6900, 0, 1215, 255, page1);
    cmbTargetCrit1 = placed(new ComboBox(ComboBox::DropdownList, page1), 6900, 240, 2535, 315);
    frameJdgStatement = placed(new Frame(QStringLiteral("Judgment statement"), page1), 120, 60, 6615, 1455);
    lblTargetCrit = label("With respect to", 780, 240, 5055, 255, frameJdgStatement);
    lblFirstCrit = label("", 960, 540, 4815, 255, frameJdgStatement);
    lblJdgStatement = label("", 120, 780, 6435, 315, frameJdgStatement);
    lblSecondCrit = label("", 960, 1080, 4815, 255, frameJdgStatement);
    for (Label* centred : {lblTargetCrit, lblFirstCrit, lblJdgStatement, lblSecondCrit})
        centred->setAlignment(Qt::AlignCenter);
    QFont bold = lblJdgStatement->font();
    bold.setBold(true);
    lblJdgStatement->setFont(bold);
    lbl[3] = label("Consistency ratio:", 6900, 720, 1515, 255, page1);
    lblConsisRatio = placed(new Label(QString(), page1), 6900, 960, 1515, 315);
    lblConsisRatio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdRestore = button("&Restore", 7620, 1440, 1155, 315, page1);
    tsPairComp = placed(new TabStrip(page1), 180, 1620, 9255, 4035);
    tsPairComp->addTab(QStringLiteral("&Verbal"));
    tsPairComp->addTab(QStringLiteral("&Matrix"));
    // The two tab bodies overlap on the comparison page and are switched by stacking order, as the
    // pages are.
    picTab[0] = panel(page1, 300, 1980, 9075, 3555);
    picTab[1] = panel(page1, 360, 2040, 8895, 3435);
    picVerbalPanel = placed(new PictureBox(picTab[0]), 60, 120, 4695, 3315);
    picVerbalPanel->setAutoRedraw(true);
    // Gets no position here: DrawScalePointer and MoveScalePointer set it in the panel's own units
    // through placeChild.
    picScalePointer = new ScalePointer(picVerbalPanel);
    picMatrixPanel = panel(picTab[0], 5040, 120, 3975, 3375);
    picMatrix = placed(new PictureBox(picMatrixPanel), 0, 0, 3975, 3375);
    imgListElem = elemButtonPictures();
    imgListArrows = arrowPictures();
    // The template of the element buttons: a borderless picture of the plain square, never part of a
    // matrix and so never shown.
    auto* templateButton = placed(new PictureBox(picMatrix), 0, 0, 240, 240);
    templateButton->setPicture(imgListElem.image(DiagonalPicture));
    templateButton->hide();
    // The template becomes element 0, so the real buttons start at 1 and their numbers match the
    // positions in PairCodes. onLoad loads them.
    picElemButton = std::make_unique<ControlArray<PictureBox>>(templateButton);
    gridMatrix = new FlexGrid(picTab[1]);
    // Sized to its cells by FillMatrixGrid: no border or scroll bar takes room from them.
    gridMatrix->setFrameShape(QFrame::NoFrame);
    gridMatrix->setScrollBars(FlexGrid::ScrollNone);
    const double scaleLeft[9] = {360, 1380, 2100, 3120, 3840, 4860, 5580, 6600, 7320};
    const char* scaleCaption[9] = {"Equal", "2", "Moderate", "4", "Strong", "6", "V. Strong", "8", "Extreme"};
    // Even indexes carry words and are 975 wide, odd ones carry numbers and are 675 wide. With a
    // gap of 45, button 0 ends at 360 + 975 = 1335 and button 1 starts at 1380. The odd captions
    // are only initial ones: SetScaleButtonCaptions replaces them with the labels of the current
    // scale.
    for (int i = 0; i < 9; ++i)
        cmdScale[i] = button(scaleCaption[i], scaleLeft[i], 3060, i % 2 == 0 ? 975 : 675, 315, picTab[1]);

    // Weights page.
    QWidget* page2 = picPanel[2];
    picCritWeights = placed(new PictureBox(page2), 120, 120, 5715, 5475);
    picCritWeights->setBackColor(vbWindowBackground);
    lbl[4] = label("Target criterion:", 6060, 60, 1215, 255, page2);
    cmbTargetCrit2 = placed(new ComboBox(ComboBox::DropdownList, page2), 6000, 300, 3015, 315);
    gridCritWeights = placed(new FlexGrid(page2), 6000, 780, 3495, 4755);

    // The handlers are connected before onLoad fills the lists, so selections made there can reach
    // them; IgnoreComboClicks is what keeps the list handlers from acting too early.
    connect(cmdNext, &CommandButton::Click, this, &frmPairComp::cmdNext_Click);
    connect(cmdBack, &CommandButton::Click, this, &frmPairComp::cmdBack_Click);
    connect(cmdFinish, &CommandButton::Click, this, &frmPairComp::cmdFinish_Click);
    connect(cmdCancel, &CommandButton::Click, this, &frmPairComp::cmdCancel_Click);
    connect(cmdHelp, &CommandButton::Click, this, &frmPairComp::cmdHelp_Click);
    connect(cmdRestore, &CommandButton::Click, this, &frmPairComp::cmdRestore_Click);
    connect(cmbScaleTypes, &ComboBox::Click, this, &frmPairComp::cmbScaleTypes_Click);
    connect(cmbTargetCrit1, &ComboBox::Click, this, &frmPairComp::cmbTargetCrit1_Click);
    connect(cmbTargetCrit2, &ComboBox::Click, this, &frmPairComp::cmbTargetCrit2_Click);
    connect(gridMatrix, &FlexGrid::Click, this, &frmPairComp::gridMatrix_Click);
    connect(tsPairComp, &TabStrip::Click, this, &frmPairComp::tsPairComp_Click);
    picElemButton->on(&PictureBox::Click, [this](int index) { picElemButton_Click(index); });
    connect(picScaleTypes, &PictureBox::MouseDown, this, &frmPairComp::picScaleTypes_MouseDown);
    connect(picVerbalPanel, &PictureBox::MouseDown, this, &frmPairComp::picVerbalPanel_MouseDown);
    connect(picVerbalPanel, &PictureBox::MouseMove, this, &frmPairComp::picVerbalPanel_MouseMove);
    connect(picVerbalPanel, &PictureBox::MouseUp, this, &frmPairComp::picVerbalPanel_MouseUp);
    connect(optImportance, &OptionButton::Click, this, &frmPairComp::optImportance_Click);
    connect(optPreference, &OptionButton::Click, this, &frmPairComp::optPreference_Click);
    // The index is captured by value, so each button passes its own level, 0 for the first to 8
    // for the last.
    for (int i = 0; i < 9; ++i)
        connect(cmdScale[i], &CommandButton::Click, this, [this, i] { cmdScale_Click(i); });
    nameControls();
}

void frmPairComp::nameControls()
{
    setObjectName(QStringLiteral("frmPairComp"));
    const std::pair<QObject*, const char*> names[] = {
        {cmdBack, "cmdBack"}, {cmdNext, "cmdNext"}, {cmdFinish, "cmdFinish"}, {cmdCancel, "cmdCancel"},
        {cmdHelp, "cmdHelp"}, {cmbScaleTypes, "cmbScaleTypes"}, {frameJdgSubject, "frameJdgSubject"},
        {optImportance, "optImportance"}, {optPreference, "optPreference"}, {picScaleTypes, "picScaleTypes"},
        {cmbTargetCrit1, "cmbTargetCrit1"}, {frameJdgStatement, "frameJdgStatement"},
        {lblTargetCrit, "lblTargetCrit"}, {lblFirstCrit, "lblFirstCrit"}, {lblSecondCrit, "lblSecondCrit"},
        {lblJdgStatement, "lblJdgStatement"}, {lblConsisRatio, "lblConsisRatio"}, {cmdRestore, "cmdRestore"},
        {tsPairComp, "tsPairComp"}, {picVerbalPanel, "picVerbalPanel"}, {picScalePointer, "picScalePointer"},
        {picMatrixPanel, "picMatrixPanel"}, {picMatrix, "picMatrix"}, {gridMatrix, "gridMatrix"},
        {cmbTargetCrit2, "cmbTargetCrit2"}, {picCritWeights, "picCritWeights"},
        {gridCritWeights, "gridCritWeights"}, {(*picElemButton)[0], "picElemButton0"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < 3; ++i)
        picPanel[i]->setObjectName(QStringLiteral("picPanel%1").arg(i));
    for (int i = 0; i < 2; ++i)
        picTab[i]->setObjectName(QStringLiteral("picTab%1").arg(i));
    for (int i = 0; i < 9; ++i)
        cmdScale[i]->setObjectName(QStringLiteral("cmdScale%1").arg(i));
    // Only these three labels are created. Entries 0 and 2 of lbl stay null and must not be
    // touched in a loop over the array.
    for (const int i : {1, 3, 4})
        lbl[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
}

// Fills the window in dependency order: scale tables and verbal levels first, since the drawings
// read them, then the criteria, then the buttons, grid and current pair of the first criterion.
void frmPairComp::onLoad()
{
    mdTlvMain& d = *data_;
    // Held at 1 until the criteria and the first pair are set up; otherwise selecting a list entry
    // could start a conversion or a rebuild on data that is not there yet.
    IgnoreComboClicks = 1;
    setCaption(QStringLiteral("Value Judgment Wizard: Select One of Numerical Scale Types"));
    CurPage = 0;
    tables = BuildScaleTables();
    VerbalLevel = FillVerbalLevels();
    for (int b = 1; b <= ElemButtonCount; ++b)
        picElemButton->load(b)->setObjectName(QStringLiteral("picElemButton%1").arg(b));
    // The position in this list is the scale type number itself, in CurScaleType as well as in
    // SelScaleType, so reordering the entries would change the meaning of stored data.
    for (const char* text : {"Multiplicative Scale", "Additive Scale", "Balanced Scale", "Fundamental Scale"})
        cmbScaleTypes->addItem(QString::fromLatin1(text));
    optImportance->setValue(true);
    JudgmentSubject = ImportanceSubject;
    // A stored type that is no scale opens on the multiplicative scale.
    const int stored = d.hasNode(1) ? d.PairCompData[1].SelScaleType : 0;
    CurScaleType = static_cast<Integer>(stored >= 0 && stored < ScaleTypeCount ? stored : 0);
    cmbScaleTypes->setListIndex(CurScaleType);
    DrawScaleTypePanel();
    RefreshScaleTypes();
    showPage(0);
    tsPairComp->setSelectedItem(1);
    platform::zOrder(*picTab[0]);

    const TargetCriteria targets = InitPairCompArrays(d);
    TargetCritIDs = targets.TargetCritIDs;
    TargetCritCount = targets.TargetCritCount;
    // Both lists hold the same criteria in the same order, so position p stands for
    // TargetCritIDs[p] in either of them.
    for (platform::ComboBox* list : {cmbTargetCrit1, cmbTargetCrit2}) {
        for (int p = 0; p < TargetCritCount; ++p)
            list->addItem(d.CritName[TargetCritIDs[p]]);
        if (TargetCritCount > 0)
            list->setListIndex(0);
    }
    CurTargetCrit = TargetCritIDs[0];
    DrawVerbalPanel();
    // One flag for each position in the criterion lists, not for each node number.
    CritEdited.assign(TargetCritCount, false);
    // Must run before ShowCurrentPair, which finds the row and column of a button in the PairCodes
    // filled here.
    ArrangeElemButtons(*picMatrix, CurTargetCrit);
    // Buttons are numbered row by row from 1. Button 1 is the diagonal cell 1,1, so button 2, row
    // 1 and column 2, is the first real pair. A criterion with fewer than two elements has no code
    // there, and ShowCurrentPair then shows no pair.
    CurPairButton = 2;
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    // Comes after FillMatrixGrid, which leaves the last cell selected; this call selects the cell
    // of the current pair and puts the arrow in it.
    ShowCurrentPair(CurPairButton);
    IgnoreComboClicks = 0;

    // Finish becomes available once Next has opened the comparison page.
    cmdFinish->setEnabled(false);
    cmdBack->setEnabled(true);
    cmdNext->setEnabled(true);
}

// Refuses the close box alone. For other unload modes cancel is left as it came, so an unload from
// code is not held up here.
void frmPairComp::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The window's close box is Cancel: the host is told and unloads the wizard itself.
    if (mode == platform::UnloadMode::FormControlMenu) {
        cancel = true;
        cmdCancel_Click();
    }
}

// Raises the page and records its number, but leaves the navigation buttons alone; callers set
// those themselves.
void frmPairComp::showPage(int page)
{
    platform::zOrder(*picPanel[page]);
    CurPage = static_cast<Integer>(page);
}

void frmPairComp::cmdNext_Click()
{
    if (CurPage == 0) {
        showPage(1);
        cmdNext->setEnabled(true);
        cmdFinish->setEnabled(true);
        cmdBack->setEnabled(true);
    } else if (CurPage == 1) {
        // Carries the criterion over by position, so the weights page opens on the one last shown
        // on the comparison page. Its grid and graph are filled before the page is raised.
        cmbTargetCrit2->setListIndex(cmbTargetCrit1->listIndex());
        const int k = listedNode(cmbTargetCrit2->listIndex());
        FillCritWeightsGrid(k);
        DrawCritWeightsGraph(k);
        showPage(2);
        cmdNext->setEnabled(false);
        cmdFinish->setEnabled(true);
        cmdBack->setEnabled(true);
    }
}

// Going back from the weights page keeps the judgements; going back from the comparison page drops
// them.
void frmPairComp::cmdBack_Click()
{
    if (CurPage == 2) {
        showPage(1);
        cmdNext->setEnabled(true);
        cmdFinish->setEnabled(true);
        cmdBack->setEnabled(true);
    } else if (CurPage == 1) {
        showPage(0);
        cmdBack->setEnabled(false);
        cmdNext->setEnabled(true);
        cmdFinish->setEnabled(true);
        // Every judgement entered since the window opened is discarded: the matrices' data first, then the
        // page once, for the first listed criterion, as a change of criterion builds it.
        for (int p = 0; p < TargetCritCount; ++p)
            RestoreMatrixData(*data_, TargetCritIDs[p]);
        // Cleared before the rebuild, because FillCriteriaCombos puts a mark before the name of a
        // criterion whose flag is still set.
        CritEdited.assign(TargetCritCount, false);
        rebuildCriterion();
    }
}

void frmPairComp::rebuildCriterion()
{
    IgnoreComboClicks = 1;
    FillCriteriaCombos();
    // Set again on purpose: FillCriteriaCombos leaves the guard at 0, and the selections below
    // would otherwise run the list handlers.
    IgnoreComboClicks = 1;
    if (TargetCritCount > 0) {
        cmbTargetCrit1->setListIndex(0);
        cmbTargetCrit2->setListIndex(0);
    }
    CurTargetCrit = TargetCritIDs[0];
    // ArrangeElemButtons shows only the buttons it needs and hides none. After a criterion of 4
    // elements (16 buttons), one of 3 uses 9, and buttons 10 to 16 would remain visible without
    // this loop.
    for (int b = 1; b <= ElemButtonCount; ++b)
        if (platform::PictureBox* e = (*picElemButton)[b])
            e->hide();
    DrawVerbalPanel();
    ArrangeElemButtons(*picMatrix, CurTargetCrit);
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    CurPairButton = 2;
    ShowCurrentPair(CurPairButton);
    IgnoreComboClicks = 0;
}

// Exports the weights first, then one set of matrices for each node, and raises the unload last,
// since the host may end the run on it.
void frmPairComp::cmdFinish_Click()
{
    const mdTlvMain& d = *data_;
    {
        // The inner block limits the wait cursor to the export; it is gone before the unload event
        // is raised.
        const platform::Hourglass busy;
        VariantArray Weights = AttributeWeights(d);
        // The upper and lower weights are copies of the weights themselves; no separate bounds are
        // worked out here.
        VariantArray WeightsU = Weights;
        VariantArray WeightsL = Weights;
        raise([&](Tlv_AHPEvents& e) {
            e.ExportAttWeights(QStringLiteral("AHP_PAIRWISE_COMPARISONS"), Weights, WeightsU, WeightsL);
        });
        const QString scaleType = QString::number(CurScaleType);
        // Nodes count from 1, so record 0 is not exported. The second test stops the loop when
        // there are fewer records than TotalCritNum calls for.
        for (int k = 1; k <= d.TotalCritNum && k < static_cast<int>(d.PairCompData.size()); ++k) {
            ExportedMatrices m = ExportMatrices(d.PairCompData[k]);
            raise([&](Tlv_AHPEvents& e) {
                e.ExportPairCompData(static_cast<Integer>(k), scaleType, m.Element, m.ElementL, m.ElementH);
            });
        }
    }
    // Copied out and captured by value, so the event call reads nothing from the window or its
    // data while the host acts on the unload.
    const Integer fIndex = d.FileIndex;
    raise([fIndex](Tlv_AHPEvents& e) { e.UnloadTolvane(fIndex, true); });
}

// Raises the same event as Finish but with false, and exports nothing beforehand.
void frmPairComp::cmdCancel_Click()
{
    const Integer fIndex = data_->FileIndex;
    raise([fIndex](Tlv_AHPEvents& e) { e.UnloadTolvane(fIndex, false); });
}

void frmPairComp::cmdHelp_Click()
{
    platform::ShowHelp(QDir(data_->OrvexDir).filePath(QStringLiteral("Orvex.HLP")), HelpContext);
}

void frmPairComp::cmbScaleTypes_Click()
{
    if (IgnoreComboClicks == 1)
        return;
    const int newType = cmbScaleTypes->listIndex();
    // Besides an empty selection, this turns away the scale already in use, so the judgements are
    // not converted from a scale to itself.
    if (newType < 0 || newType >= ScaleTypeCount || newType == CurScaleType)
        return;
    const int oldType = CurScaleType;
    // Set before ConvertJudgments, whose redraw takes its labels from CurScaleType. The old number
    // is kept apart because the conversion needs both.
    CurScaleType = static_cast<Integer>(newType);
    if (data_->hasNode(1))
        data_->PairCompData[1].SelScaleType = CurScaleType;
    ConvertJudgments(newType, oldType);
    RefreshScaleTypes();
}

void frmPairComp::picScaleTypes_MouseDown(int Button, int, double X, double)
{
    if (Button != platform::LeftButton)
        return;
    // Only the horizontal position counts: a click at any height within a scale's column selects
    // it, and one that hits no scale does nothing.
    const std::optional<int> type = scaleTypeAt(X);
    if (!type || *type == CurScaleType)
        return;
    const int oldType = CurScaleType;
    CurScaleType = static_cast<Integer>(*type);
    // Keeps the list's own handler out while the list follows the click. The guard is already back
    // at 0 when ConvertJudgments returns, because that refills the criterion lists.
    IgnoreComboClicks = 1;
    cmbScaleTypes->setListIndex(CurScaleType);
    if (data_->hasNode(1))
        data_->PairCompData[1].SelScaleType = CurScaleType;
    ConvertJudgments(CurScaleType, oldType);
    RefreshScaleTypes();
    IgnoreComboClicks = 0;
}

// Converts the judgements of the listed criteria and rebuilds what shows them. CurScaleType must
// already hold the new type.
void frmPairComp::ConvertJudgments(int newType, int oldType)
{
    const platform::Hourglass busy(ArrowAndHourglass);
    // Only the first TargetCritCount entries are listed criteria, so the vector is cut to that
    // length before it is handed on.
    const std::vector<Integer> listed(TargetCritIDs.begin(), TargetCritIDs.begin() + TargetCritCount);
    // The namespace is spelled out because the member of the same name hides the free function
    // that does the work.
    tolvane_ahp::ConvertJudgments(*data_, listed, tables, newType, oldType);
    CritEdited.assign(TargetCritCount, false);
    FillCriteriaCombos();
    showScale();
}

// Expects the criterion shown on the comparison page: the edited flag is cleared at that list's
// selected position, not looked up from k.
void frmPairComp::RestoreMatrix(int k)
{
    const platform::Hourglass busy(ArrowAndHourglass);
    RestoreMatrixData(*data_, k);
    const int p = cmbTargetCrit1->listIndex();
    if (p >= 0 && p < static_cast<int>(CritEdited.size()))
        CritEdited[p] = false;
    // Refills the lists to drop the edited mark; the selected position is kept and no click is
    // handled.
    FillCriteriaCombos();
    ShowJudgmentLabels(k);
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::cmdRestore_Click() { RestoreMatrix(CurTargetCrit); }

// Null when the current criterion is not a node of the data, so callers test it. The pointer leads
// into the shared records, and writing through it changes the data itself.
PairCompRecord* frmPairComp::shownRecord()
{
    return data_->hasNode(CurTargetCrit) ? &data_->PairCompData[CurTargetCrit] : nullptr;
}

// Stores level L for the pair at CurRow and CurCol. Without a valid pair nothing changes; with one
// the statement is always renewed, but the criterion is marked as edited only if a value was
// really stored. Labels and priorities are left to the callers.
void frmPairComp::StoreJudgment(int L)
{
    PairCompRecord* record = shownRecord();
    if (!record)
        return;
    const platform::Hourglass busy(ArrowAndHourglass);
    const StoredJudgment j =
        tolvane_ahp::StoreJudgment(*record, tables, VerbalLevel, CurScaleType, JudgmentSubject, CurRow, CurCol, L);
    if (!j.pair)
        return;
    lblJdgStatement->setCaption(j.statement);
    if (j.stored) {
        const int p = cmbTargetCrit1->listIndex();
        if (p >= 0 && p < static_cast<int>(CritEdited.size()))
            CritEdited[p] = true;
        FillCriteriaCombos();
    }
}

// The results go into the record. Element(0, 0) lies outside the matrix, which starts at 1, and
// holds the consistency ratio that callers read after this call.
void frmPairComp::CalPriorities(int k)
{
    if (data_->hasNode(k))
        tolvane_ahp::CalPriorities(data_->PairCompData[k], CurScaleType);
}

void frmPairComp::ShowJudgmentLabels(int k)
{
    // The grid is laid out for the shown criterion only.
    if (k != CurTargetCrit || !data_->hasNode(k))
        return;
    const PairCompRecord& r = data_->PairCompData[k];
    const int n = r.elementCount();
    // The grid needs one row and column more than the matrix for its headings: 3 elements take 4
    // of each. A smaller grid is not yet laid out for this record and is left alone.
    if (gridMatrix->rows() <= n || gridMatrix->cols() <= n)
        return;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            gridMatrix->setTextMatrix(i, j, judgmentLabel(tables, CurScaleType, cellSingle(r.Element(i, j))));
}

void frmPairComp::cmdScale_Click(int Index)
{
    // The button's level is turned into a height, and MoveScalePointer turns it back into a level,
    // so buttons and dragging store a judgement by the same path.
    MoveScalePointer(levelHeight(Index));
    ShowJudgmentLabels(CurTargetCrit);
    CalPriorities(CurTargetCrit);
    // Read only after CalPriorities, or the label would show the ratio from before this judgement.
    // A ratio of 0.0584 appears as 0.058.
    if (const PairCompRecord* r = shownRecord())
        lblConsisRatio->setCaption(platform::Format(r->Element(0, 0), QStringLiteral("0.000")));
}

void frmPairComp::picVerbalPanel_MouseDown(int Button, int, double X, double Y)
{
    if (pointerLevel(Button, X, Y, verbalLineReach()))
        MoveScalePointer(Y);
}

// A drag stores the judgement as it moves, but the matrix labels, priorities and ratio wait for
// the button's release.
void frmPairComp::picVerbalPanel_MouseMove(int Button, int, double X, double Y)
{
    if (pointerLevel(Button, X, Y, verbalLineReach()))
        MoveScalePointer(Y);
}

double frmPairComp::verbalLineReach() const
{
    // One pixel of the panel in its own units: the thickness a level line is drawn with.
    return std::fabs(1.0 / picVerbalPanel->heightToPixels(1.0));
}

void frmPairComp::picVerbalPanel_MouseUp(int Button, int, double, double)
{
    if (Button != platform::LeftButton)
        return;
    ShowJudgmentLabels(CurTargetCrit);
    CalPriorities(CurTargetCrit);
    if (const PairCompRecord* r = shownRecord())
        lblConsisRatio->setCaption(platform::Format(r->Element(0, 0), QStringLiteral("0.000")));
}

// Snaps to a level: the pointer goes to levelHeight(L) rather than to y, so a drag moves it in
// jumps. The judgement is stored once the drawing is up to date.
void frmPairComp::MoveScalePointer(double y)
{
    const int L = levelAtHeight(y, verbalLineReach());
    DrawScaleBar(*picVerbalPanel, L);
    picVerbalPanel->placeChild(*picScalePointer, PointerLeft, levelHeight(L));
    picVerbalPanel->refresh();
    StoreJudgment(L);
}

void frmPairComp::DrawVerbalPanel()
{
    tolvane_ahp::DrawVerbalPanel(*picVerbalPanel, VerbalLevel);
    picVerbalPanel->refresh();
}

// Shows a judgement that is already stored. Unlike MoveScalePointer it stores nothing, so merely
// selecting a pair does not mark its criterion as edited.
void frmPairComp::DrawScalePointer(int s)
{
    const int L = levelOfStep(s);
    DrawScaleBar(*picVerbalPanel, L);
    picVerbalPanel->placeChild(*picScalePointer, PointerLeft, levelHeight(L));
    picVerbalPanel->refresh();
}

// Draws the part that does not depend on the selected scale. RefreshScaleTypes follows it to show
// the selection, and is enough by itself when only the scale changes.
void frmPairComp::DrawScaleTypePanel()
{
    tolvane_ahp::DrawScaleTypePanel(*picScaleTypes, JudgmentSubject, tables, VerbalLevel);
    picScaleTypes->refresh();
}

void frmPairComp::RefreshScaleTypes()
{
    tolvane_ahp::RefreshScaleTypes(*picScaleTypes, CurScaleType, JudgmentSubject, tables, VerbalLevel);
    picScaleTypes->refresh();
}

void frmPairComp::optImportance_Click()
{
    optPreference->setChecked(false);
    // Set before the drawing calls and ShowCurrentPair, which take their wording from it.
    JudgmentSubject = ImportanceSubject;
    DrawScaleTypePanel();
    RefreshScaleTypes();
    // The statement of the comparison page, built at load, takes the new wording at once.
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::optPreference_Click()
{
    optImportance->setChecked(false);
    JudgmentSubject = PreferenceSubject;
    DrawScaleTypePanel();
    RefreshScaleTypes();
    // The statement of the comparison page, built at load, takes the new wording at once.
    ShowCurrentPair(CurPairButton);
}

} // namespace tolvane_ahp
