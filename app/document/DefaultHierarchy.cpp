/*
 * Builds the starting hierarchy in the controls and in the records together. The goal box is sized
 * and placed first, since the criteria, their lines and their tags are derived from it. Captions
 * and tags are set on the boxes and then copied into the records, so the copying has to follow the
 * drawing. Attributes are taken from the two criteria, and the alternatives are named and placed
 * last.
 */
#include "DefaultHierarchy.h"

#include "Selection.h"

namespace document {

namespace {

using platform::Variant;

constexpr qint32 GoalBackColor = 0x00FF00FF;
constexpr qint32 CriterionBackColor = 0x00FFFF00;
constexpr qint32 AlternativeBackColor = 0x0000FF00;
const QString UntitledCriterion = QStringLiteral("Untitled Criterion");

// The criteria of the default hierarchy are lower than the template box.
constexpr double CriterionHeight = 315;
// Half the designed criterion box's width, a fixed constant of the drawing.
constexpr double HalfCritBoxWidth = 727.5;

} // namespace

double NewAlternativesLeft(double altPanelWidth)
{
    // A panel 5000 wide gives (5000 - 880 - 60) / 2 = 2030.
    return static_cast<double>(IntegerDivide((altPanelWidth - 880) - 60, 2));
}

void DrawDefaultHierarchy(HierarchyControls& controls, common::DecisionRecords& records, double canvasWidth,
                          double altPanelWidth)
{
    common::DocHierarchy& hierarchy = records.DocHierarchy;
    common::DecisionFileHeader& header = records.DecisionFileHeader;
    records.DocStatus.HierarchyArrange = 0;

    // The goal box: the template's box at half its width and 1.4 times its height.
    kontura::Ovalis* goal = controls.ovslCrit.load(1);
    goal->setTag(QStringLiteral("101"));
    // Both factors apply to the size the box has on loading, so this must run once per freshly
    // loaded box; the Top set below uses the enlarged height.
    goal->setHeightTwips(goal->heightTwips() * 1.4);
    goal->setWidthTwips(goal->widthTwips() * 0.5);
    controls.HierarchyLine.load(1); // the objective has no line into it; element 1 stays unused
    goal->setCaption(QStringLiteral("Decision Goal"));
    goal->setBackColor(Variant(GoalBackColor));
    // Its left edge, not its centre, lies on the canvas's centre line.
    goal->moveTwips(static_cast<double>(IntegerDivide(canvasWidth, 2)), goal->heightTwips());
    // The records keep the goal's position as read back from the box after the move.
    hierarchy.HierarchyLeft = static_cast<float>(goal->leftTwips());
    hierarchy.HierarchyTop = static_cast<float>(goal->topTwips());
    hierarchy.CritName[1] = goal->caption();
    hierarchy.CritDefinition[1] = QStringLiteral("Unknown");
    hierarchy.CritProperty[1] = QStringLiteral("0");
    hierarchy.CritTag[1] = goal->tag();

    for (int i = 2; i <= 3; ++i) {
        kontura::Ovalis* box = controls.ovslCrit.load(i);
        // The tag extends the goal's: the boxes get "101201" and "101202", and each line carries
        // the tag of the box it leads to.
        box->setTag(goal->tag() + QStringLiteral("20") + QString::number(i - 1));
        box->setBackColor(Variant(CriterionBackColor));
        controls.HierarchyLine.load(i)->setTag(box->tag());
        box->setCaption(UntitledCriterion);
    }
    SetSelectedCrit(controls, 3);
    controls.ovslCrit[3]->setFillFrameColor(Variant(SelectedFrameColor));

    hierarchy.TotalCritNum = 3;
    // Level 1 holds the goal and level 2 its two criteria, which agrees with the total of 3 and
    // with the goal's two children.
    hierarchy.LevelCritNum[1] = 1;
    hierarchy.LevelCritNum[2] = 2;
    hierarchy.SubCritNum[1] = 2;

    // The two criteria stand 1000 apart, symmetric about the goal box's centre.
    const double centre = goal->leftTwips() + 0.5 * goal->widthTwips();
    // The criteria start 285 below the goal's bottom edge: a goal at Top 700 that is 700 high puts
    // them at 1685.
    const double criteriaTop = goal->topTwips() + goal->heightTwips() + 285;
    // The left edges are not mirror images, but the middles are: -1955 + 727.5 = -1227.5 and 500 +
    // 727.5 = 1227.5 from the centre.
    controls.ovslCrit[2]->moveTwips(centre - 1955, criteriaTop, CritBoxWidth, CriterionHeight);
    controls.ovslCrit[3]->moveTwips(centre + 500, criteriaTop, CritBoxWidth, CriterionHeight);
    for (int i = 2; i <= 3; ++i) {
        const kontura::Ovalis* box = controls.ovslCrit[i];
        // Each line runs from the middle of the goal's bottom edge to the top edge of its
        // criterion, so it needs both boxes in their final places.
        controls.HierarchyLine[i]->setEnds(centre, goal->topTwips() + goal->heightTwips(),
                                           box->leftTwips() + HalfCritBoxWidth, box->topTwips());
        controls.ovslCrit[i]->setCaption(UntitledCriterion);
    }

    for (int k = 1; k <= 3; ++k)
        controls.ovslCrit[k]->setVisible(true);
    for (int k = 1; k <= 3; ++k)
        controls.ovslCrit[k]->bringToFront();
    controls.HierarchyLine[2]->setVisible(true);
    controls.HierarchyLine[3]->setVisible(true);

    for (int k = 2; k <= 3; ++k) {
        // The criteria are leaves of the hierarchy, so they have no children.
        hierarchy.SubCritNum[k] = 0;
        hierarchy.CritName[k] = controls.ovslCrit[k]->caption();
        hierarchy.CritDefinition[k] = QStringLiteral("None");
        hierarchy.CritProperty[k] = QStringLiteral("0");
        hierarchy.CritTag[k] = controls.ovslCrit[k]->tag();
    }

    header.DecisionGoal =
        QStringLiteral("Select the most desirable alternative through Multiple Criteria Decision Analysis.");
    // The goal is counted in TotalCritNum but not here: 3 - 1 = 2.
    header.CritCount = static_cast<common::Integer>(hierarchy.TotalCritNum - 1);
    header.AttNum = 2;
    header.AltNum = 2;
    header.DecisionTitle = QStringLiteral("[unknown]");

    for (int j = 1; j <= header.AttNum; ++j) {
        // Box 1 is the goal, so attribute j belongs to criterion j + 1, while the attribute arrays
        // count from 0: attribute 1 is stored at index 0 with criterion ID 2.
        records.DocAttributes.AttCritID[j - 1] = static_cast<common::Integer>(j + 1);
        records.DocAttributes.AttName[j - 1] = controls.ovslCrit[j + 1]->caption();
        records.DocAttributes.AttDefinition[j - 1] = QStringLiteral("[none]");
        records.DocAttributes.AttProperty[j - 1] = QStringLiteral("0");
    }

    for (int a = 1; a <= header.AltNum; ++a) {
        kontura::Ovalis* box = controls.ovslAlt.load(a);
        box->setCaption(QStringLiteral("A") + QString::number(a));
        box->setBackColor(Variant(AlternativeBackColor));
        box->setVisible(true);
    }
    for (int a = 1; a <= header.AltNum; ++a) {
        // The stored names are the captions "A1" and "A2", again in arrays that count from 0.
        records.DocAlternatives.AltName[a - 1] = controls.ovslAlt[a]->caption();
        records.DocAlternatives.AltDescription[a - 1] = QStringLiteral("[none]");
    }
    kontura::Ovalis* first = controls.ovslAlt[1];
    first->moveTwips(NewAlternativesLeft(altPanelWidth), 30);
    // The second box is placed from the first one's actual position and width, so the first must
    // be moved before it.
    controls.ovslAlt[2]->moveTwips(first->leftTwips() + first->widthTwips() + 60, 30);
}

} // namespace document
