// The comparison page of frmPairComp: the criterion lists, the square of element buttons, the matrix
// grid, the captions of the level buttons and the statement of the current pair.
#include "frmPairComp.h"

#include "PairCompPictures.h"

#include <AhpJudgments.h>
#include <PairCompGeometry.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Format.h>
#include <platform/core/Units.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <widgets/SavedCanvas.h>

#include <cmath>

namespace tolvane_ahp {

namespace {

constexpr int GridNameLength = 8;

// Row and column of an element button from its pair code (row digit, column digit); none for a button
// outside the codes or with no code.
std::optional<std::pair<int, int>> pairOfCode(const std::vector<QString>& codes, int b)
{
    if (b < 1 || b >= static_cast<int>(codes.size()) || codes[b].size() != 2)
        return std::nullopt;
    return std::pair{codes[b].front().digitValue(), codes[b].back().digitValue()};
}

} // namespace

int frmPairComp::shownElementCount() const
{
    return data_->hasNode(CurTargetCrit) ? data_->PairCompData[CurTargetCrit].elementCount() : 0;
}

bool frmPairComp::hasPair() const
{
    const int n = shownElementCount();
    return CurRow >= 1 && CurRow <= n && CurCol >= 1 && CurCol <= n && CurRow != CurCol;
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
    ArrangeElemButtons(*picMatrix, CurTargetCrit);
    CurPairButton = 2;
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::setElemPicture(int b, int picture)
{
    if (platform::PictureBox* e = (*picElemButton)[b])
        e->setPicture(imgListElem.image(picture));
}

void frmPairComp::ArrangeElemButtons(platform::PictureBox& container, int k)
{
    const int n = data_->hasNode(k) ? data_->PairCompData[k].elementCount() : 0;
    PairCodes.assign(static_cast<std::size_t>(n) * n + 1, QString());
    const platform::PictureBox& templateButton = *(*picElemButton)[0];
    const double w = platform::controlWidth(templateButton);

    container.setAutoRedraw(true);
    const common::SavedCanvas saved(container);
    const ElemButtonSquare square =
        elemButtonSquare(n, w, platform::controlWidth(*picMatrixPanel), platform::controlHeight(*picMatrixPanel));
    platform::moveControl(container, square.left, square.top, square.side, square.side);
    container.cls();
    // A criterion of fewer than two elements has no pair: no button at all, not even a diagonal one.
    const int shown = n >= 2 ? n : 0;
    int b = 0;
    for (int j = 1; j <= shown; ++j)
        for (int c = 1; c <= shown; ++c) {
            PairCodes[++b] = QString::number(j) + QString::number(c);
            platform::PictureBox* e = (*picElemButton)[b];
            if (!e)
                continue;
            const ButtonCorner corner = elemButtonCorner(square, w, j, c);
            platform::moveControl(*e, corner.left, corner.top);
            setElemPicture(b, c == j ? DiagonalPicture : c > j ? UpperPicture : LowerPicture);
            e->setEnabled(c != j);
            platform::zOrder(*e);
            e->show();
        }
    // With no button to hold, the container would show as a stray square.
    container.setVisible(shown > 0);
    container.refresh();
}

void frmPairComp::FillMatrixGrid(int k)
{
    const PairCompRecord* r = data_->hasNode(k) ? &data_->PairCompData[k] : nullptr;
    const int n = r ? r->elementCount() : 0;
    const double tabWidth = platform::controlWidth(*picTab[1]);
    const double tabHeight = platform::controlHeight(*picTab[1]);
    const double scaleHeight = platform::controlHeight(*cmdScale[0]);

    gridMatrix->setCols(1);
    gridMatrix->setRows(1);
    gridMatrix->setCols(n + 1);
    gridMatrix->setRows(n + 1);
    // Clearing took the fixed row and column away (one scrolling line must remain); the grid has its
    // headings again once it is n + 1 wide.
    gridMatrix->setFixedRows(1);
    gridMatrix->setFixedCols(1);
    const MatrixGridPlace place = matrixGridPlace(n, tabWidth, tabHeight, gridMatrix->cellHeight(), scaleHeight);
    platform::moveControl(*gridMatrix, place.left, place.top, place.width, place.height);
    // The widget's columns are whole pixels: never wider than their share, so that every column shows
    // and selecting a cell never scrolls the first ones away.
    const double colWidth = platform::pixelsToTwips(std::floor(platform::twipsToPixels(place.colWidth)));
    for (int i = 0; i <= n; ++i) {
        gridMatrix->setColWidth(i, colWidth);
        gridMatrix->setColAlignment(i, platform::FlexGrid::AlignCenterCenter);
    }
    if (!r)
        return;
    for (int i = 1; i <= n; ++i) {
        const QString heading = elementName(*data_, *r, i).left(GridNameLength);
        gridMatrix->setTextMatrix(0, i, heading);
        gridMatrix->setTextMatrix(i, 0, heading);
    }
    // The cell pictures (the arrows) stand left of the text, centred vertically, as the grid shows them.
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= n; ++c) {
            gridMatrix->setTextMatrix(i, c, judgmentLabel(tables, CurScaleType, cellSingle(r->Element(i, c))));
            if (i == c) {
                gridMatrix->setRow(i);
                gridMatrix->setCol(c);
                gridMatrix->setCellBackColor(platform::vbButtonFace);
            }
        }
    gridMatrix->setRow(n);
    gridMatrix->setCol(n);
}

void frmPairComp::SetScaleButtonCaptions()
{
    for (int i = 9; i <= 15; i += 2)
        cmdScale[i - 8]->setText(tables.ScaleLabel[CurScaleType][i]);
}

void frmPairComp::ShowCurrentPair(int b)
{
    CurRow = CurCol = 0;
    if (const auto pair = pairOfCode(PairCodes, b)) {
        CurRow = static_cast<Integer>(pair->first);
        CurCol = static_cast<Integer>(pair->second);
    }
    const PairCompRecord* r = shownRecord();
    const bool pair = hasPair();
    int s = EqualStep;
    lblTargetCrit->setCaption(QStringLiteral("With respect to ") +
                              (CurTargetCrit >= 0 && CurTargetCrit <= MaxNodes ? data_->CritName[CurTargetCrit] : QString()));
    if (pair) {
        s = findStep(tables, CurScaleType, cellSingle(r->Element(CurRow, CurCol))).value_or(EqualStep);
        lblJdgStatement->setCaption(judgmentStatement(VerbalLevel, JudgmentSubject, s));
        lblFirstCrit->setCaption(elementName(*data_, *r, CurRow));
        lblSecondCrit->setCaption(elementName(*data_, *r, CurCol));
    } else {
        // A criterion with fewer than two elements has no pair to judge.
        lblJdgStatement->setCaption(QString());
        lblFirstCrit->setCaption(QString());
        lblSecondCrit->setCaption(QString());
    }
    lblConsisRatio->setCaption(r ? platform::Format(r->Element(0, 0), QStringLiteral("0.0000")) : QString());
    picVerbalPanel->setEnabled(pair);
    for (platform::CommandButton* c : cmdScale)
        c->setEnabled(pair);
    DrawScalePointer(s);
    if (!pair)
        return;
    setElemPicture(b, CurRow < CurCol ? UpperCurrentPicture : LowerCurrentPicture);
    if (gridMatrix->rows() > CurRow && gridMatrix->cols() > CurCol) {
        gridMatrix->setRow(CurRow);
        gridMatrix->setCol(CurCol);
        gridMatrix->setCellPicture(imgListArrows.image(CurRow < CurCol ? LeftArrow : UpArrow));
    }
}

void frmPairComp::clearPairMarks()
{
    const auto old = pairOfCode(PairCodes, CurPairButton);
    if (!old || old->first == old->second)
        return;
    const auto [row, col] = *old;
    if (gridMatrix->rows() > row && gridMatrix->cols() > col) {
        gridMatrix->setRow(row);
        gridMatrix->setCol(col);
        gridMatrix->setCellPicture(imgListArrows.image(NoArrow));
    }
    setElemPicture(CurPairButton, row < col ? UpperPicture : LowerPicture);
}

void frmPairComp::picElemButton_Click(int Index)
{
    clearPairMarks();
    CurPairButton = static_cast<Integer>(Index);
    ShowCurrentPair(CurPairButton);
}

void frmPairComp::gridMatrix_Click()
{
    const int r = gridMatrix->mouseRow();
    const int c = gridMatrix->mouseCol();
    const int n = shownElementCount();
    if (r >= 1 && r <= n && c >= 1 && c <= n && r != c) {
        clearPairMarks();
        CurPairButton = static_cast<Integer>(pairButton(n, r, c));
        ShowCurrentPair(CurPairButton);
    } else if (hasPair()) {
        // A heading or the diagonal: the current pair stays selected.
        gridMatrix->setRow(CurRow);
        gridMatrix->setCol(CurCol);
    }
}

void frmPairComp::tsPairComp_Click() { platform::zOrder(*picTab[tsPairComp->selectedItem() == 2 ? 1 : 0]); }

void frmPairComp::showScale()
{
    SetScaleButtonCaptions();
    FillMatrixGrid(CurTargetCrit);
    ShowCurrentPair(CurPairButton);
}

} // namespace tolvane_ahp
