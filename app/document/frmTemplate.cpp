// The document window's design: its controls with their designed names, keys, tool tips and sizes.
// The handlers are in frmTemplateFrame.cpp (load, activation, resize, close, splitter, scrolling),
// frmTemplateLayout.cpp, frmTemplateMenus.cpp and frmTemplateViews.cpp.
#include "frmTemplate.h"

#include "DocumentLayout.h"

#include <state/ToolPictures.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/drawing/OleColor.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>

#include <QFont>
#include <QIcon>
#include <QPalette>

namespace document {

using namespace platform;

namespace {

// A picture box used as a container: a plain surface in the button-face colour.
QWidget* panel(QWidget* parent, OleColor colour = vbButtonFace)
{
    auto* widget = new QWidget(parent);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, oleToQColor(colour));
    widget->setPalette(palette);
    // A plain QWidget does not paint its own background by default; without this the palette
    // colour set above would not show.
    widget->setAutoFillBackground(true);
    return widget;
}

// A toolbar takes the size its buttons need.
void fitToolbar(Toolbar& bar)
{
    // Keeps the bar's position and changes only its size. The size hint is in pixels while
    // moveControl takes twips, hence the conversion. Call it after the last button or widget has
    // been added, or the bar keeps a size that is too small.
    bar.adjustSize();
    const QSize size = bar.sizeHint();
    moveControl(bar, controlLeft(bar), controlTop(bar), pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

// One button of a toolbar. The key names both the button and its picture in the image list. The
// members are bare pointers, so they must point to text that outlives the call, as the string
// literals used here do.
struct ButtonSpec {
    const char* key;
    const char* toolTip;
};

// Builds a toolbar whose pictures come from the shared list, adds the buttons in the order given
// and fits the bar to them. The style in firstTwo goes to the first two buttons only, which lets a
// pair of selection modes form a group while the rest stay ordinary buttons.
Toolbar* toolbar(QWidget* parent, ImageList& pictures, std::initializer_list<ButtonSpec> buttons,
                 Toolbar::ButtonStyle firstTwo = Toolbar::Default, Qt::Orientation orientation = Qt::Horizontal)
{
    auto* bar = new Toolbar(parent);
    bar->setOrientation(orientation);
    bar->setImageList(&pictures);
    std::vector<Toolbar::Button> specs;
    for (const ButtonSpec& button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        // Several bars share one list, so a picture is loaded only when its key is still unknown:
        // the second hierarchy toolbar finds "SelectSingle" already there from the first.
        if (pictures.image(key).isNull())
            state::FillImageList(pictures, {key});
        // The size is read before the new entry goes in, so it is the button's index: SelectSingle
        // (0) and SelectGroup (1) get firstTwo, AddSubCrit (2) gets Default.
        specs.push_back({key, {}, key, specs.size() < 2 ? firstTwo : Toolbar::Default,
                         QString::fromLatin1(button.toolTip)});
    }
    bar->addButtons(specs);
    fitToolbar(*bar);
    return bar;
}

} // namespace

// Builds the menu item name for an index, for example "mnuRecentFile(3)" for 3.
QString recentFileItem(int index) { return QStringLiteral("mnuRecentFile(%1)").arg(index); }

// The order of the steps matters: both areas must exist before the hierarchy controls are made and
// before handlers are connected, because those steps work on the controls created by the build
// methods.
frmTemplate::frmTemplate() : menus(this)
{
    setPalette(QPalette(oleToQColor(vbButtonFace)));
    setAutoFillBackground(true);
    setWindowIcon(QIcon(state::ToolPicture(QStringLiteral("NewFile"))));
    setClientSize(12000, 8000);
    buildHierarchyArea();
    buildTableArea();
    // Dereferences the canvas and the alternatives panel, so buildHierarchyArea must have run;
    // otherwise both pointers would not yet refer to a widget.
    hierarchy_ = std::make_unique<HierarchyControls>(*picHierarchyBoarder, *picAltPanel);
    connectDecisionSituation();
    connectAlternativesPanel();
    connectTables();

    // The splitter bar and the grey bar that follows the mouse while it is dragged.
    imgSplitter = new ImageBox(this);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    // The bar fills part of the gap between the two areas: the hierarchy ends at 4000, the bar
    // covers 4000 to 4100 and the tables begin at 4160. Change these numbers together, along with
    // splitterTop_ below.
    moveControl(*imgSplitter, 0, 4000, 12000, 100);
    setMousePointer(*imgSplitter, 7);
    picSplitter = panel(this, 0x808080);
    picSplitter->setObjectName(QStringLiteral("picSplitter"));
    // Created after imgSplitter and both containers, so it lies above them among its siblings, and
    // hidden until it is needed.
    picSplitter->hide();
    splitterTop_ = 4000;

    buildMenus();
    connectHierarchy();
}

frmTemplate::~frmTemplate() = default;

// The slot number lives as text in the control tag. A tag of " 3 " gives 3; an empty or
// non-numeric tag gives 0. A result of 0 therefore does not tell whether a slot was set; hasTag
// answers that for an empty tag.
int frmTemplate::slot() const
{
    bool ok = false;
    const int value = controlTag(*this).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QFont frmTemplate::tableFont() const { return font(); }

// Tests only that the tag holds some text, not that the text is a number.
bool frmTemplate::hasTag() const { return !controlTag(*this).isEmpty(); }

// The counterpart of slot(): writes the number as decimal text, after which hasTag is true.
void frmTemplate::setSlot(int slot) { setControlTag(*this, QString::number(slot)); }

// Moves the canvas inside its mask and records the position in twips. Moving picHierarchyBoarder
// directly would leave canvasLeft_ and canvasTop_ out of step with what is shown. The size is a
// fixed square, so only the position varies.
void frmTemplate::moveCanvas(double left, double top)
{
    canvasLeft_ = left;
    canvasTop_ = top;
    moveControl(*picHierarchyBoarder, left, top, layout::CanvasSize, layout::CanvasSize);
}

void frmTemplate::buildHierarchyArea()
{
    picHierarchyContainer = panel(this);
    picHierarchyContainer->setObjectName(QStringLiteral("picHierarchyContainer"));
    moveControl(*picHierarchyContainer, 0, 0, 12000, 4000);
    QWidget* area = picHierarchyContainer;

    // Two bars with the same first three keys. They differ in where a criterion is added: top and
    // bottom here, right and left in the second. Both are laid out as vertical columns, whatever
    // the last letter of their names, and neither is positioned here.
    tbHierarchyToolsH = toolbar(area, pictures_,
                                {{"SelectSingle", "Select single"},
                                 {"SelectGroup", "Select group"},
                                 {"AddSubCrit", "Add subcriterion"},
                                 {"AddTop", "Add to top"},
                                 {"AddBottom", "Add to bottom"}},
                                Toolbar::ButtonGroup, Qt::Vertical);
    tbHierarchyToolsV = toolbar(area, pictures_,
                                {{"SelectSingle", "Select a single"},
                                 {"SelectGroup", "Select a group"},
                                 {"AddSubCrit", "Add a subcriterion"},
                                 {"AddRight", "Add a criterion to right"},
                                 {"AddLeft", "Add a criterion to left"}},
                                Toolbar::ButtonGroup, Qt::Vertical);
    tbHierarchyToolsH->setObjectName(QStringLiteral("tbHierarchyToolsH"));
    tbHierarchyToolsV->setObjectName(QStringLiteral("tbHierarchyToolsV"));
    // The two selection buttons form a group, so each bar is given its starting choice explicitly.
    tbHierarchyToolsH->setButtonValue(QStringLiteral("SelectSingle"), true);
    tbHierarchyToolsV->setButtonValue(QStringLiteral("SelectSingle"), true);

    // The viewing window onto the canvas that holds the boxes and lines of the hierarchy.
    picMask = panel(area, vbWindowBackground);
    picMask->setObjectName(QStringLiteral("picMask"));
    // A child of the mask, so whatever part of the large canvas lies outside the mask is clipped.
    // Scrolling amounts to moving this child.
    picHierarchyBoarder = panel(picMask, vbWindowBackground);
    picHierarchyBoarder->setObjectName(QStringLiteral("picHierarchyBoarder"));
    // Starts the canvas 10000 twips to the left, which puts its point x = 10000 at the left edge
    // of the mask and leaves room to the left of the first view.
    moveCanvas(-10000, 0);

    vscrHierarchy = new ScrollBar(Qt::Vertical, area);
    vscrHierarchy->setObjectName(QStringLiteral("vscrHierarchy"));
    vscrHierarchy->setMin(layout::VScrollMin);
    vscrHierarchy->setMax(layout::VScrollMax);
    // An arrow click moves the value by 500 and a click in the track by 1000; the horizontal bar
    // below uses the same steps.
    vscrHierarchy->setSmallChange(500);
    vscrHierarchy->setLargeChange(1000);
    moveControl(*vscrHierarchy, 11685, 0, 255, 3000);

    picHierarchyViewBar = panel(area);
    picHierarchyViewBar->setObjectName(QStringLiteral("picHierarchyViewBar"));
    moveControl(*picHierarchyViewBar, 0, 3000, 11745, 285);
    tbViewBar = new Toolbar(picHierarchyViewBar);
    tbViewBar->setObjectName(QStringLiteral("tbViewBar"));
    tbViewBar->setIconSize(QSize(14, 14));
    tbViewBar->setImageList(&pictures_);
    // The pictures are loaded before the buttons are added, since the buttons refer to them by
    // key. The separator has no key and needs none.
    state::FillImageList(pictures_, {"VArrange", "HArrange", "HierarchyOnly", "HierarchyAndTables"});
    tbViewBar->addButtons({
        {QStringLiteral("VArrange"), {}, QStringLiteral("VArrange"), Toolbar::ButtonGroup,
         QStringLiteral("Vertical View")},
        {QStringLiteral("HArrange"), {}, QStringLiteral("HArrange"), Toolbar::ButtonGroup,
         QStringLiteral("Horizontal View")},
        {{}, {}, {}, Toolbar::Separator, {}},
        {QStringLiteral("HierarchyOnly"), {}, QStringLiteral("HierarchyOnly"), Toolbar::Default,
         QStringLiteral("Hierarchy Only")},
        {QStringLiteral("HierarchyAndTables"), {}, QStringLiteral("HierarchyAndTables"), Toolbar::Default,
         QStringLiteral("Hierarchy and Tables")},
    });
    // Only the width follows the buttons; the height is fixed at 285 to match the bar that holds
    // it, which is why fitToolbar is not used.
    moveControl(*tbViewBar, 0, 0, pixelsToTwips(tbViewBar->sizeHint().width()), 285);

    hscrHierarchy = new ScrollBar(Qt::Horizontal, picHierarchyViewBar);
    hscrHierarchy->setObjectName(QStringLiteral("hscrHierarchy"));
    hscrHierarchy->setMin(layout::HScrollMin);
    hscrHierarchy->setMax(layout::HScrollMax);
    hscrHierarchy->setSmallChange(500);
    hscrHierarchy->setLargeChange(1000);
    // The coordinates are relative to picHierarchyViewBar. The left edge is taken from the
    // toolbar's actual width plus a gap of 120, so wider buttons push the scroll bar along instead
    // of lying under it.
    moveControl(*hscrHierarchy, controlWidth(*tbViewBar) + 120, 0, 6000, 240);

    // The protection symbol, showing one of the two hidden pictures.
    imgHierarchyLock = new ImageBox(area);
    imgHierarchyLock->setObjectName(QStringLiteral("imgHierarchyLock"));
    imgHierarchyLock->setPicture(state::LockPicture(true));
    imgHierarchyLock->hide();
    imgHierarchyUnlock = new ImageBox(area);
    imgHierarchyUnlock->setObjectName(QStringLiteral("imgHierarchyUnlock"));
    imgHierarchyUnlock->setPicture(state::LockPicture(false));
    imgHierarchyUnlock->hide();
    imgCHProtection = new ImageBox(area);
    imgCHProtection->setObjectName(QStringLiteral("imgCHProtection"));
    // Starts with the same picture as imgHierarchyUnlock, so a new window shows the unlocked
    // symbol.
    imgCHProtection->setPicture(state::LockPicture(false));
    moveControl(*imgCHProtection, 11745, 3060, 135, 135);

    // The alternatives panel: the add toolbar and the four paging buttons.
    picAltPanel = panel(area);
    picAltPanel->setObjectName(QStringLiteral("picAltPanel"));
    moveControl(*picAltPanel, 60, 3500, 11820, 435);
    tbAddAlt = toolbar(picAltPanel, pictures_, {{"AddAnAlt", "Add an alternative"}});
    tbAddAlt->setObjectName(QStringLiteral("tbAddAlt"));
    // Makes one paging button in the alternatives panel. All four start at the left edge, one over
    // the other, and differ only in width until they are placed.
    const auto pageButton = [this](const char* name, const char* caption, double width) {
        auto* button = new CommandButton(QString::fromLatin1(caption), picAltPanel);
        button->setObjectName(QString::fromLatin1(name));
        moveControl(*button, 0, 0, width, 380);
        return button;
    };
    cmdBackFast = pageButton("cmdBackFast", "<<", 340);
    cmdBack = pageButton("cmdBack", "<", 315);
    cmdGo = pageButton("cmdGo", ">", 315);
    cmdGoFast = pageButton("cmdGoFast", ">>", 340);
}

void frmTemplate::buildTableArea()
{
    picTablesContainer = panel(this);
    picTablesContainer->setObjectName(QStringLiteral("picTablesContainer"));
    // Runs from 4160 for 3840 twips, so it ends at 8000, the client height set in the constructor.
    moveControl(*picTablesContainer, 0, 4160, 12000, 3840);
    QWidget* area = picTablesContainer;

    tsTablePanels = new TabStrip(area);
    tsTablePanels->setObjectName(QStringLiteral("tsTablePanels"));
    // The tabs stand in the order of the Container panels: DecisionSettings goes with panel 0,
    // DecisionTable with 1, ValueTable with 2, TadeOffs with 3 and Priorities with 4. A new or
    // moved tab needs the same change there.
    tsTablePanels->addTab(QStringLiteral("Decision Settings"), QStringLiteral("DecisionSettings"));
    tsTablePanels->addTab(QStringLiteral("Alternatives' Performances"), QStringLiteral("DecisionTable"));
    tsTablePanels->addTab(QStringLiteral("Attributes' Values"), QStringLiteral("ValueTable"));
    tsTablePanels->addTab(QStringLiteral("Value Judgments"), QStringLiteral("TadeOffs"));
    tsTablePanels->addTab(QStringLiteral("Alternatives' Priorities"), QStringLiteral("Priorities"));
    moveControl(*tsTablePanels, 0, 0, 11940, 3780);

    // Five panels over the tab strip's client area, all visible and stacked: a tab brings its own to the
    // front.
    for (int k = 0; k < 5; ++k) {
        // Siblings of the tab strip made after it, so they lie above it. Each new panel covers the
        // one before, which leaves panel 4 in front until another is raised.
        Container[k] = panel(area);
        Container[k]->setObjectName(QStringLiteral("Container(%1)").arg(k));
    }

    // Panel 0: the decision situation.
    QWidget* p0 = Container[0];
    tbDS1 = toolbar(p0, pictures_, {{"SetObj", "Set Overall Objective"}});
    tbDS1->setObjectName(QStringLiteral("tbDS1"));
    tbDS2 = new Toolbar(p0);
    tbDS2->setObjectName(QStringLiteral("tbDS2"));
    tbDS2->setImageList(&pictures_);
    // The first button holds the place of the two font lists, which lie over it.
    auto* placeholder = new QWidget(tbDS2);
    placeholder->setToolTip(QStringLiteral("Font Names and Sizes"));
    // The fixed size reserves exactly the room the lists need: the names take 0 to 1920, the sizes
    // 1950 to 2850, within the 2880 reserved. Widening a list means widening this too.
    placeholder->setFixedSize(twipsToPixelsRounded(2880), twipsToPixelsRounded(315));
    tbDS2->addWidget(placeholder);
    cmbFontName = new ComboBox(ComboBox::DropdownList, placeholder);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    moveControl(*cmbFontName, 0, 0, 1920, 315);
    cmbFontSize = new ComboBox(ComboBox::DropdownList, placeholder);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    moveControl(*cmbFontSize, 1950, 0, 900, 315);
    const ButtonSpec formatting[] = {{"FontBold", "Bold"},         {"FontItalic", "Italic"},
                                     {"FontUnderline", "Underline"}, {"FontColor", "Color"},
                                     {"AlignLeft", "Align Left"},   {"Center", "Center"},
                                     {"AlignRight", "Align Right"}, {"Bullets", "Bullets"},
                                     {"IndentBack", "Indent Back"}, {"IndentForward", "Indent Forward"},
                                     {"OffsetUp", "Offset Up"},     {"OffsetDown", "Offset Down"}};
    // Filled by hand rather than through toolbar(), because the placeholder has to be added first
    // to stand at the left; the bar is fitted only once both it and the buttons are in.
    std::vector<Toolbar::Button> formattingButtons;
    for (const ButtonSpec& button : formatting) {
        const QString key = QString::fromLatin1(button.key);
        state::FillImageList(pictures_, {key});
        formattingButtons.push_back({key, {}, key, Toolbar::Default, QString::fromLatin1(button.toolTip)});
    }
    tbDS2->addButtons(formattingButtons);
    fitToolbar(*tbDS2);

    picDecisionInfo = panel(p0, vbWindowBackground);
    picDecisionInfo->setObjectName(QStringLiteral("picDecisionInfo"));
    // Makes a named, empty label in the information panel, in 10 point bold for the title and 8
    // point regular for the others. The text is filled in later.
    const auto label = [this](const char* name, double left, double top, double width, bool bold) {
        auto* l = new Label({}, picDecisionInfo);
        l->setObjectName(QString::fromLatin1(name));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(bold ? 10 : 8);
        font.setBold(bold);
        l->setFont(font);
        moveControl(*l, left, top, width, 255);
        return l;
    };
    lblTitle = label("lblTitle", 120, 60, 6000, true);
    lblObjective = label("lblObjective", 120, 360, 6000, false);
    // Fixed captions are never changed, so no pointer is kept; the parent panel owns them. Each is
    // 1140 wide and ends where its count begins: 120 + 1140 = 1260 for the criteria. The next pair
    // starts 1920 further right.
    const auto caption = [this](const char* text, double left) {
        auto* l = new Label(QString::fromLatin1(text), picDecisionInfo);
        moveControl(*l, left, 660, 1140, 255);
    };
    caption("Criteria:", 120);
    lblCriterionNo = label("lblCriterionNo", 1260, 660, 600, false);
    caption("Attributes:", 2040);
    lblAttributeNo = label("lblAttributeNo", 3180, 660, 600, false);
    caption("Alternatives:", 3960);
    lblAlternativeNo = label("lblAlternativeNo", 5100, 660, 600, false);
    RTBoxDS = new RichTextBox(picDecisionInfo);
    RTBoxDS->setObjectName(QStringLiteral("RTBoxDS"));
    RTBoxDS->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    RTBoxDS->setText(QStringLiteral("Decision Context: "));
    moveControl(*RTBoxDS, 20, 960, 6000, 1200);

    // Panel 1: the decision table with its toolbars and edit boxes.
    QWidget* p1 = Container[1];
    tbDT1 = toolbar(p1, pictures_,
                    {{"PivotTable", "Pivot Decision Table"},
                     {"GroupAtt", "Group Benefits and Costs"},
                     {"NormalAtt", "Arrange Attributes as Normal"}});
    tbDT1->setObjectName(QStringLiteral("tbDT1"));
    tbDT2 = toolbar(p1, pictures_, {{"No", ""}, {"Yes", "Accept the input"}, {"EqualMark", ""}});
    tbDT2->setObjectName(QStringLiteral("tbDT2"));
    txtEditBox = new TextBox(tbDT2);
    txtEditBox->setObjectName(QStringLiteral("txtEditBox"));
    // toolbar() has already fitted the bar to its buttons, so this width is where they end and the
    // box starts 60 twips after them. As a child of the bar the box is clipped to it, so the bar's
    // width decides how much of it can be seen.
    moveControl(*txtEditBox, controlWidth(*tbDT2) + 60, 30, 3000, 300);
    gridDTScores = new FlexGrid(p1);
    gridDTScores->setObjectName(QStringLiteral("gridDTScores"));
    moveControl(*gridDTScores, 60, 480, 6000, 2000);
    txtGridData = new TextBox(p1);
    txtGridData->setObjectName(QStringLiteral("txtGridData"));
    // Frameless and hidden, and made after the grid so that it lies above it when shown.
    txtGridData->setFrame(false);
    txtGridData->hide();

    // Panels 2 to 4: one grid each.
    const auto grid = [](QWidget* parent, const char* name) {
        auto* g = new FlexGrid(parent);
        g->setObjectName(QString::fromLatin1(name));
        moveControl(*g, 60, 60, 6000, 2000);
        return g;
    };
    gridVTValues = grid(Container[2], "gridVTValues");
    gridVJInfo = grid(Container[3], "gridVJInfo");
    gridPCInfo = grid(Container[4], "gridPCInfo");
    for (FlexGrid* g : {gridDTScores, gridVTValues, gridVJInfo, gridPCInfo}) {
        // The totals are set before the fixed counts, which must stay below them: two rows with
        // one fixed leave one ordinary row, and likewise for the columns.
        g->setRows(2);
        g->setCols(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
    }
    // The information sheets have no headings: row 0 and column 0 are ordinary cells.
    for (FlexGrid* g : {gridVJInfo, gridPCInfo}) {
        // Overrides the one fixed row and column given to all four grids above, so this loop has
        // to come second.
        g->setFixedRows(0);
        g->setFixedCols(0);
    }
    // Only this sheet gets 10 rows by 4 columns here; gridPCInfo keeps its 2 by 2.
    gridVJInfo->setRows(10);
    gridVJInfo->setCols(4);
    // White lines disappear against white cells, so the grid reads as a plain sheet of text there.
    gridVJInfo->setGridColor(platform::RGB(255, 255, 255));
}

} // namespace document
