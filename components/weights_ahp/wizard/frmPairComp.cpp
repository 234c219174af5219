#include "frmPairComp.h"

#include "PairCompDrawings.h"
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

namespace tolvane_ahp {

namespace {

constexpr int ElemButtonCount = 81;
constexpr int HelpContext = 4005025;
constexpr Qt::CursorShape ArrowAndHourglass = Qt::BusyCursor;

template <class T>
T* placed(T* control, double left, double top, double width, double height)
{
    platform::moveControl(*control, left, top, width, height);
    return control;
}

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
    cmbTargetCrit1 = placed(new ComboBox(ComboBox::DropdownList, page1), 6900, 240, 2535, 315);
    frameJdgStatement = placed(new Frame(QStringLiteral("Judgment statement"), page1), 120, 60, 6615, 1455);
    lblJdgStatement = placed(new Label(QString(), frameJdgStatement), 120, 780, 6435, 315);
    lblJdgStatement->setAlignment(Qt::AlignCenter);
    QFont bold = lblJdgStatement->font();
    bold.setBold(true);
    lblJdgStatement->setFont(bold);
    lblConsisRatio = placed(new Label(QString(), page1), 6900, 960, 1515, 315);
    lblConsisRatio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdRestore = button("&Restore", 7620, 1440, 1155, 315, page1);
    tsPairComp = placed(new TabStrip(page1), 180, 1620, 9255, 4035);
    tsPairComp->addTab(QStringLiteral("&Verbal"));
    tsPairComp->addTab(QStringLiteral("&Matrix"));
    picTab[0] = panel(page1, 300, 1980, 9075, 3555);
    picTab[1] = panel(page1, 360, 2040, 8895, 3435);
    picVerbalPanel = placed(new PictureBox(picTab[0]), 60, 120, 4695, 3315);
    picVerbalPanel->setAutoRedraw(true);
    picScalePointer = new ScalePointer(picVerbalPanel);
    picMatrixPanel = panel(picTab[0], 5040, 120, 3975, 3375);
    picMatrix = placed(new PictureBox(picMatrixPanel), 0, 0, 3975, 3375);
    picElemButton = std::make_unique<ControlArray<PictureBox>>(placed(new PictureBox(picMatrix), 0, 0, 240, 240));
    gridMatrix = new FlexGrid(picTab[1]);
    const double scaleLeft[9] = {360, 1380, 2100, 3120, 3840, 4860, 5580, 6600, 7320};
    const char* scaleCaption[9] = {"Equal", "2", "Moderate", "4", "Strong", "6", "V. Strong", "8", "Extreme"};
    for (int i = 0; i < 9; ++i)
        cmdScale[i] = button(scaleCaption[i], scaleLeft[i], 3060, i % 2 == 0 ? 975 : 675, 315, picTab[1]);

    // Weights page.
    cmbTargetCrit2 = placed(new ComboBox(ComboBox::DropdownList, picPanel[2]), 6000, 300, 3015, 315);

    connect(cmdNext, &CommandButton::Click, this, &frmPairComp::cmdNext_Click);
    connect(cmdBack, &CommandButton::Click, this, &frmPairComp::cmdBack_Click);
    connect(cmdFinish, &CommandButton::Click, this, &frmPairComp::cmdFinish_Click);
    connect(cmdCancel, &CommandButton::Click, this, &frmPairComp::cmdCancel_Click);
    connect(cmdHelp, &CommandButton::Click, this, &frmPairComp::cmdHelp_Click);
    connect(cmdRestore, &CommandButton::Click, this, &frmPairComp::cmdRestore_Click);
    connect(cmbScaleTypes, &ComboBox::Click, this, &frmPairComp::cmbScaleTypes_Click);
    connect(cmbTargetCrit1, &ComboBox::Click, this, &frmPairComp::cmbTargetCrit1_Click);
    connect(picScaleTypes, &PictureBox::MouseDown, this, &frmPairComp::picScaleTypes_MouseDown);
    connect(picVerbalPanel, &PictureBox::MouseDown, this, &frmPairComp::picVerbalPanel_MouseDown);
    connect(picVerbalPanel, &PictureBox::MouseMove, this, &frmPairComp::picVerbalPanel_MouseMove);
    connect(picVerbalPanel, &PictureBox::MouseUp, this, &frmPairComp::picVerbalPanel_MouseUp);
    connect(optImportance, &OptionButton::Click, this, &frmPairComp::optImportance_Click);
    connect(optPreference, &OptionButton::Click, this, &frmPairComp::optPreference_Click);
    for (int i = 0; i < 9; ++i)
        connect(cmdScale[i], &CommandButton::Click, this, [this, i] { cmdScale_Click(i); });
    nameControls();
    // The two tabs show the same pair; a tab only brings its content to the front.
    connect(tsPairComp, &TabStrip::Click, this, [this] { platform::zOrder(*picTab[tsPairComp->selectedItem() == 2 ? 1 : 0]); });
}

void frmPairComp::nameControls()
{
    setObjectName(QStringLiteral("frmPairComp"));
    const std::pair<QObject*, const char*> names[] = {
        {cmdBack, "cmdBack"}, {cmdNext, "cmdNext"}, {cmdFinish, "cmdFinish"}, {cmdCancel, "cmdCancel"},
        {cmdHelp, "cmdHelp"}, {cmbScaleTypes, "cmbScaleTypes"}, {frameJdgSubject, "frameJdgSubject"},
        {optImportance, "optImportance"}, {optPreference, "optPreference"}, {picScaleTypes, "picScaleTypes"},
        {cmbTargetCrit1, "cmbTargetCrit1"}, {frameJdgStatement, "frameJdgStatement"},
        {lblJdgStatement, "lblJdgStatement"}, {lblConsisRatio, "lblConsisRatio"}, {cmdRestore, "cmdRestore"},
        {tsPairComp, "tsPairComp"}, {picVerbalPanel, "picVerbalPanel"}, {picScalePointer, "picScalePointer"},
        {picMatrixPanel, "picMatrixPanel"}, {picMatrix, "picMatrix"}, {gridMatrix, "gridMatrix"},
        {cmbTargetCrit2, "cmbTargetCrit2"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < 3; ++i)
        picPanel[i]->setObjectName(QStringLiteral("picPanel%1").arg(i));
    for (int i = 0; i < 2; ++i)
        picTab[i]->setObjectName(QStringLiteral("picTab%1").arg(i));
    for (int i = 0; i < 9; ++i)
        cmdScale[i]->setObjectName(QStringLiteral("cmdScale%1").arg(i));
}

void frmPairComp::onLoad()
{
    mdTlvMain& d = *data_;
    IgnoreComboClicks = 1;
    setCaption(QStringLiteral("Value Judgment Wizard: Select One of Numerical Scale Types"));
    CurPage = 0;
    tables = BuildScaleTables();
    VerbalLevel = FillVerbalLevels();
    for (int b = 1; b <= ElemButtonCount; ++b)
        picElemButton->load(b);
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
    for (platform::ComboBox* list : {cmbTargetCrit1, cmbTargetCrit2}) {
        for (int p = 0; p < TargetCritCount; ++p)
            list->addItem(d.CritName[TargetCritIDs[p]]);
        if (TargetCritCount > 0)
            list->setListIndex(0);
    }
    CurTargetCrit = TargetCritIDs[0];
    DrawVerbalPanel();
    CritEdited.assign(TargetCritCount, false);
    ArrangeElemButtons(CurTargetCrit);
    CurPairButton = 2;
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    ShowCurrentPair(CurPairButton);
    IgnoreComboClicks = 0;

    cmdFinish->setEnabled(false);
    cmdBack->setEnabled(true);
    cmdNext->setEnabled(true);
}

void frmPairComp::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    // The window's close box is Cancel: the host is told and unloads the wizard itself.
    if (mode == platform::UnloadMode::FormControlMenu) {
        cancel = true;
        cmdCancel_Click();
    }
}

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
        cmbTargetCrit2->setListIndex(cmbTargetCrit1->listIndex());
        const int p = cmbTargetCrit2->listIndex();
        const int k = p >= 0 && p < TargetCritCount ? TargetCritIDs[p] : 0;
        FillCritWeightsGrid(k);
        DrawCritWeightsGraph(k);
        showPage(2);
        cmdNext->setEnabled(false);
        cmdFinish->setEnabled(true);
        cmdBack->setEnabled(true);
    }
}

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
        CritEdited.assign(TargetCritCount, false);
        rebuildCriterion();
    }
}

void frmPairComp::rebuildCriterion()
{
    IgnoreComboClicks = 1;
    FillCriteriaCombos();
    IgnoreComboClicks = 1;
    if (TargetCritCount > 0) {
        cmbTargetCrit1->setListIndex(0);
        cmbTargetCrit2->setListIndex(0);
    }
    CurTargetCrit = TargetCritIDs[0];
    for (int b = 1; b <= ElemButtonCount; ++b)
        if (platform::PictureBox* e = (*picElemButton)[b])
            e->hide();
    DrawVerbalPanel();
    ArrangeElemButtons(CurTargetCrit);
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    CurPairButton = 2;
    ShowCurrentPair(CurPairButton);
    IgnoreComboClicks = 0;
}

void frmPairComp::cmdFinish_Click()
{
    const mdTlvMain& d = *data_;
    {
        const platform::Hourglass busy;
        VariantArray Weights = AttributeWeights(d);
        VariantArray WeightsU = Weights;
        VariantArray WeightsL = Weights;
        raise([&](Tlv_AHPEvents& e) {
            e.ExportAttWeights(QStringLiteral("AHP_PAIRWISE_COMPARISONS"), Weights, WeightsU, WeightsL);
        });
        const QString scaleType = QString::number(CurScaleType);
        for (int k = 1; k <= d.TotalCritNum && k < static_cast<int>(d.PairCompData.size()); ++k) {
            ExportedMatrices m = ExportMatrices(d.PairCompData[k]);
            raise([&](Tlv_AHPEvents& e) {
                e.ExportPairCompData(static_cast<Integer>(k), scaleType, m.Element, m.ElementL, m.ElementH);
            });
        }
    }
    const Integer fIndex = d.FileIndex;
    raise([fIndex](Tlv_AHPEvents& e) { e.UnloadTolvane(fIndex, true); });
}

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
    if (newType < 0 || newType >= ScaleTypeCount || newType == CurScaleType)
        return;
    const int oldType = CurScaleType;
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
    const std::optional<int> type = scaleTypeAt(X);
    if (!type || *type == CurScaleType)
        return;
    const int oldType = CurScaleType;
    CurScaleType = static_cast<Integer>(*type);
    IgnoreComboClicks = 1;
    cmbScaleTypes->setListIndex(CurScaleType);
    if (data_->hasNode(1))
        data_->PairCompData[1].SelScaleType = CurScaleType;
    ConvertJudgments(CurScaleType, oldType);
    RefreshScaleTypes();
    IgnoreComboClicks = 0;
}

void frmPairComp::ConvertJudgments(int newType, int oldType)
{
    const platform::Hourglass busy(ArrowAndHourglass);
    const std::vector<Integer> listed(TargetCritIDs.begin(), TargetCritIDs.begin() + TargetCritCount);
    tolvane_ahp::ConvertJudgments(*data_, listed, tables, newType, oldType);
    CritEdited.assign(TargetCritCount, false);
    FillCriteriaCombos();
}

void frmPairComp::RestoreMatrix(int k)
{
    const platform::Hourglass busy(ArrowAndHourglass);
    RestoreMatrixData(*data_, k);
    const int p = cmbTargetCrit1->listIndex();
    if (p >= 0 && p < static_cast<int>(CritEdited.size()))
        CritEdited[p] = false;
    FillCriteriaCombos();
    ShowJudgmentLabels(k);
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::cmdRestore_Click() { RestoreMatrix(CurTargetCrit); }

PairCompRecord* frmPairComp::shownRecord()
{
    return data_->hasNode(CurTargetCrit) ? &data_->PairCompData[CurTargetCrit] : nullptr;
}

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
    if (gridMatrix->rows() <= n || gridMatrix->cols() <= n)
        return;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            gridMatrix->setTextMatrix(i, j, judgmentLabel(tables, CurScaleType, cellSingle(r.Element(i, j))));
}

void frmPairComp::cmdScale_Click(int Index)
{
    MoveScalePointer(levelHeight(Index));
    ShowJudgmentLabels(CurTargetCrit);
    CalPriorities(CurTargetCrit);
    if (const PairCompRecord* r = shownRecord())
        lblConsisRatio->setCaption(platform::Format(r->Element(0, 0), QStringLiteral("0.000")));
}

void frmPairComp::picVerbalPanel_MouseDown(int Button, int, double X, double Y)
{
    if (pointerLevel(Button, X, Y))
        MoveScalePointer(Y);
}

void frmPairComp::picVerbalPanel_MouseMove(int Button, int, double X, double Y)
{
    if (pointerLevel(Button, X, Y))
        MoveScalePointer(Y);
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

void frmPairComp::MoveScalePointer(double y)
{
    const int L = levelAtHeight(y);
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

void frmPairComp::DrawScalePointer(int s)
{
    const int L = levelOfStep(s);
    DrawScaleBar(*picVerbalPanel, L);
    picVerbalPanel->placeChild(*picScalePointer, PointerLeft, levelHeight(L));
    picVerbalPanel->refresh();
}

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
    JudgmentSubject = ImportanceSubject;
    DrawScaleTypePanel();
    RefreshScaleTypes();
}

void frmPairComp::optPreference_Click()
{
    optImportance->setChecked(false);
    JudgmentSubject = PreferenceSubject;
    DrawScaleTypePanel();
    RefreshScaleTypes();
}

void frmPairComp::FillCriteriaCombos()
{
    const int remembered = cmbTargetCrit1->listIndex();
    IgnoreComboClicks = 1;
    for (platform::ComboBox* list : {cmbTargetCrit1, cmbTargetCrit2}) {
        list->clearItems();
        for (int p = 0; p < TargetCritCount; ++p) {
            const bool edited = p < static_cast<int>(CritEdited.size()) && CritEdited[p];
            list->addItem((edited ? QStringLiteral(" \u00a4 ") : QString()) + data_->CritName[TargetCritIDs[p]]);
        }
        if (remembered >= 0 && remembered < list->listCount())
            list->setListIndex(remembered);
    }
    IgnoreComboClicks = 0;
}

void frmPairComp::cmbTargetCrit1_Click()
{
    if (IgnoreComboClicks == 1)
        return;
    const int p = cmbTargetCrit1->listIndex();
    if (p < 0 || p >= TargetCritCount || TargetCritIDs[p] == CurTargetCrit)
        return;
    CurTargetCrit = TargetCritIDs[p];
    for (int b = 1; b <= ElemButtonCount; ++b)
        if (platform::PictureBox* e = (*picElemButton)[b])
            e->hide();
    DrawVerbalPanel();
    ArrangeElemButtons(CurTargetCrit);
    CurPairButton = 2;
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::ArrangeElemButtons(int k)
{
    const int n = data_->hasNode(k) ? data_->PairCompData[k].elementCount() : 0;
    PairCodes.assign(static_cast<std::size_t>(n) * n + 1, QString());
    int b = 0;
    for (int j = 1; j <= n; ++j)
        for (int c = 1; c <= n; ++c)
            PairCodes[++b] = QString::number(j) + QString::number(c);
}

void frmPairComp::SetScaleButtonCaptions() {}

void frmPairComp::FillMatrixGrid(int k)
{
    const int n = data_->hasNode(k) ? data_->PairCompData[k].elementCount() : 0;
    gridMatrix->setCols(1);
    gridMatrix->setRows(1);
    gridMatrix->setCols(n + 1);
    gridMatrix->setRows(n + 1);
    gridMatrix->setFixedRows(1);
    gridMatrix->setFixedCols(1);
}

bool frmPairComp::hasPair() const
{
    const PairCompRecord* r = data_->hasNode(CurTargetCrit) ? &data_->PairCompData[CurTargetCrit] : nullptr;
    const int n = r ? r->elementCount() : 0;
    return CurRow >= 1 && CurRow <= n && CurCol >= 1 && CurCol <= n && CurRow != CurCol;
}

void frmPairComp::ShowCurrentPair(int b)
{
    CurRow = CurCol = 0;
    if (b >= 1 && b < static_cast<int>(PairCodes.size()) && PairCodes[b].size() == 2) {
        CurRow = static_cast<Integer>(PairCodes[b].front().digitValue());
        CurCol = static_cast<Integer>(PairCodes[b].back().digitValue());
    }
    int s = EqualStep;
    const bool pair = hasPair();
    if (pair)
        s = findStep(tables, CurScaleType, cellSingle(data_->PairCompData[CurTargetCrit].Element(CurRow, CurCol)))
                .value_or(EqualStep);
    // A criterion with fewer than two elements has no pair to judge.
    if (!pair)
        lblJdgStatement->setCaption(QString());
    picVerbalPanel->setEnabled(pair);
    for (platform::CommandButton* c : cmdScale)
        c->setEnabled(pair);
    DrawScalePointer(s);
}

void frmPairComp::FillCritWeightsGrid(int) {}

void frmPairComp::DrawCritWeightsGraph(int) {}

} // namespace tolvane_ahp
