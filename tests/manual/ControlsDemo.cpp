// Drives the classic controls layer in one window: a document window with its menus, maximised in the
// MDI main window. Run without arguments to try it; with
// --screenshot <file.png> it fills the window from code, saves the grid panel to <file.png> and the
// controls panel beside it (<file>-controls.png), and exits with 0 when both images were written.
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlArray.h>
#include <platform/controls/ControlProperties.h>
#include <platform/grid/FlexGrid.h>
#include <platform/forms/Form.h>
#include <platform/controls/ListControls.h>
#include <platform/forms/MdiMainWindow.h>
#include <platform/forms/Menus.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/Toolbar.h>

#include <platform/ui/DesignStyle.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using namespace platform;

namespace {

// Small toolbar pictures drawn in code: a page, a folder, a disk, scissors, two pages, a clipboard.
QPixmap icon(int kind)
{
    // A new pixmap holds undefined pixels, so it is cleared to transparent before painting;
    // otherwise rubbish would show around the shapes.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // The kind is the position of a key in onLoad's list, 0 to 7. Kind 6 is two wide bars one
    // above the other; 7, and any other number, gives two tall bars side by side.
    switch (kind) {
    case 0: p.setBrush(Qt::white); p.drawRect(3, 1, 10, 13); break;
    case 1: p.setBrush(QColor(255, 220, 100)); p.drawRect(1, 4, 14, 10); p.drawRect(1, 2, 6, 2); break;
    case 2: p.setBrush(QColor(0, 0, 128)); p.drawRect(1, 1, 14, 14); p.setBrush(Qt::white); p.drawRect(4, 2, 8, 5); break;
    case 3: p.drawLine(3, 1, 11, 11); p.drawLine(12, 1, 4, 11); p.drawEllipse(2, 10, 4, 4); p.drawEllipse(9, 10, 4, 4); break;
    case 4: p.setBrush(Qt::white); p.drawRect(1, 1, 8, 10); p.drawRect(6, 4, 8, 10); break;
    case 5: p.setBrush(QColor(180, 120, 60)); p.drawRect(2, 2, 11, 13); p.setBrush(Qt::white); p.drawRect(4, 5, 7, 8); break;
    case 6: p.drawRect(2, 2, 12, 4); p.drawRect(2, 9, 12, 4); break;
    default: p.drawRect(2, 2, 4, 12); p.drawRect(9, 2, 4, 12); break;
    }
    return pixmap;
}

// The constructor builds only the menus and sets the size; the child controls come in onLoad, so
// the pointers below are null until the form has loaded. They are public because drive() and
// main() work the controls from outside.
class DemoForm : public Form {
public:
    DemoForm() : menus(this)
    {
        setCaption("Car choice.dec");
        menus.addMenu("mnuFile", "&File");
        menus.addItem("mnuFile", "mnuFNew", "&New", QKeySequence("Ctrl+N"), 103101);
        menus.addItem("mnuFile", "mnuFOpen", "&Open...", QKeySequence("Ctrl+O"), 103102);
        menus.addSeparator("mnuFile");
        menus.addItem("mnuFile", "mnuFExit", "E&xit", {}, 103110);
        menus.addMenu("mnuEdit", "&Edit");
        menus.addItem("mnuEdit", "mnuECut", "Cu&t", QKeySequence("Ctrl+X"));
        menus.addItem("mnuEdit", "mnuECopy", "&Copy", QKeySequence("Ctrl+C"));
        menus.addItem("mnuEdit", "mnuEPaste", "&Paste", QKeySequence("Ctrl+V"));
        menus.addMenu("mnuView", "&View");
        menus.addItem("mnuView", "mnuVToolbar", "&Toolbar");
        menus.setChecked("mnuVToolbar", true);
        menus.addMenu("mnuWindow", "&Window");
        menus.addItem("mnuWindow", "mnuWCascade", "&Cascade");
        menus.addItem("mnuWindow", "mnuWTileH", "Tile &Horizontally");
        menus.setWindowListMenu("mnuWindow");
        menus.addMenu("mnuHelp", "&Help");
        menus.addItem("mnuHelp", "mnuHContents", "&Contents", QKeySequence("F1"));
        // In twips, like every position in this form. The height leaves room for the status bar
        // that onLoad puts at 6240 with a height of 360: 6240 + 360 = 6600.
        setClientSize(9600, 6600);
        setPalette(QPalette(oleToQColor(vbButtonFace)));
        setAutoFillBackground(true);
    }

    Menus menus;
    Toolbar* toolbar = nullptr;
    TabStrip* tabs = nullptr;
    // Tab k belongs to panels[k - 1]: the grid is built in panel 0, the other controls in panel 1.
    QWidget* panels[2] = {};
    FlexGrid* grid = nullptr;
    StatusBar* status = nullptr;
    ListBox* list = nullptr;
    ComboBox* combo = nullptr;
    Slider* slider = nullptr;
    TextBox* text = nullptr;
    std::unique_ptr<ControlArray<OptionButton>> options;

protected:
    // The order matters: the panels take their place from the tab strip's client area, and the
    // build methods need the panels as parents. The status bar comes last although the Click
    // handlers write to it, so nothing before it may select a tab or an option.
    void onLoad() override
    {
        // Keys, tips and the cases in icon() run in parallel: entry k of each describes the same
        // button, so a new or moved entry must change in all three.
        static const char* keys[] = {"NewFile", "OpenFile", "SaveFile", "EditCut", "EditCopy", "EditPaste", "HArrange", "VArrange"};
        static const char* tips[] = {"New", "Open", "Save", "Cut", "Copy", "Paste", "Horizontal", "Vertical"};
        for (int k = 0; k < 8; ++k)
            images_.add(keys[k], icon(k));
        toolbar = new Toolbar(this);
        toolbar->setImageList(&images_);
        for (int k = 0; k < 8; ++k) {
            // Separators go in before Cut and before Horizontal, giving groups of three, three and
            // two. They shift the positions of later buttons, which is why buttons are addressed
            // by key.
            if (k == 3 || k == 6)
                toolbar->addButton({}, {}, {}, Toolbar::Separator);
            // The same string names the picture in the image list and the button itself;
            // ButtonClick reports it and drive() uses it. Only the last two, the arrangement
            // buttons, are of the group style.
            toolbar->addButton(keys[k], {}, keys[k], k >= 6 ? Toolbar::ButtonGroup : Toolbar::Default, tips[k]);
        }
        moveControl(*toolbar, 0, 0, 9600, 420);
        zOrder(*toolbar);

        tabs = new TabStrip(this);
        moveControl(*tabs, 120, 480, 9360, 5640);
        tabs->addTab("Alternatives' Performances", "Scores");
        tabs->addTab("Controls", "Controls");
        tabs->setTabFixedWidth(3600);
        // The panels are children of the form, not of the tab strip, so they have to be laid over
        // its client area here and again after each resize.
        for (QWidget*& panel : panels) {
            panel = new QWidget(this);
            panel->setAutoFillBackground(true);
            moveControl(*panel, tabs->clientLeft(), tabs->clientTop(), tabs->clientWidth(), tabs->clientHeight());
        }
        // Tabs count from 1 and the array from 0: selecting tab 2 raises panels[1] and writes the
        // key "Controls" to the status bar.
        connect(tabs, &TabStrip::Click, this, [this] {
            // Tab k brings its panel to the front, as the document window does with its containers.
            zOrder(*panels[tabs->selectedItem() - 1]);
            status->setPanelText(2, tabs->tabKey(tabs->selectedItem()));
        });

        buildGrid(panels[0]);
        buildControls(panels[1]);

        status = new StatusBar(this);
        moveControl(*status, 0, 6240, 9600, 360);
        status->addPanel("Ready", 4800, StatusBar::TextPanel, true);
        status->addPanel("MAVT", 1500);
        status->addPanel({}, 1500, StatusBar::DatePanel);
        connect(toolbar, &Toolbar::ButtonClick, this, [this](const QString& key) { status->setPanelText(1, " " + key); });
    }

    void onResize() override
    {
        // The window lays itself out in twips, as the forms do in their Resize handlers.
        const double w = scaleWidth(), h = scaleHeight();
        // Below this size everything stays where it was, since the subtractions that follow would
        // leave too little or even negative room.
        if (w < 3000 || h < 2000)
            return;
        moveControl(*toolbar, 0, 0, w, 420);
        moveControl(*status, 0, h - 360, w, 360);
        // 480 twips stay free above for the toolbar and 480 below for the status bar with a gap of
        // 120. At a height of 6600 the strip gets 5640, the figure used in onLoad.
        moveControl(*tabs, 120, 480, w - 240, h - 480 - 480);
        for (QWidget* panel : panels)
            moveControl(*panel, tabs->clientLeft(), tabs->clientTop(), tabs->clientWidth(), tabs->clientHeight());
        // Only the grid grows with its panel; what buildControls places keeps its position and
        // size. The tab strip must already have its new size, because its client area is read
        // here.
        moveControl(*grid, 120, 120, tabs->clientWidth() - 240, tabs->clientHeight() - 240);
    }

private:
    void buildGrid(QWidget* panel)
    {
        grid = new FlexGrid(panel);
        moveControl(*grid, 120, 120, 9000, 4800);
        // Two heading rows and seven cars make 9 rows; one name column and five criteria make 6
        // columns. The text lists below must keep these lengths, as the loops index them without a
        // check.
        grid->setRows(9);
        grid->setCols(6);
        grid->setFixedRows(2);
        grid->setColWidth(0, 2400);
        grid->setColWidth(-1, 1320);
        // Column -1 means all columns, column 0 included, so the wider name column has to be set
        // after it. Together 2400 + 5 * 1320 fill the grid's 9000 twips.
        grid->setColWidth(0, 2400);
        // Merging joins neighbouring cells with equal text, in the rows and columns marked for it:
        // the two "Cost" cells of row 0 become one heading over Price and Upkeep.
        grid->setMergeCells(FlexGrid::MergeRestrictColumns);
        grid->setMergeRow(0, true);
        grid->setMergeCol(0, true);
        const QStringList heads = {"Cost", "Cost", "Quality", "Quality", "Risk"};
        const QStringList subs = {"Price", "Upkeep", "Comfort", "Safety", "Delay"};
        // Both corner cells get the same single space, so that column 0 can merge them into one
        // blank corner.
        grid->setTextMatrix(0, 0, " ");
        grid->setTextMatrix(1, 0, " ");
        for (int c = 1; c < 6; ++c) {
            grid->setTextMatrix(0, c, heads[c - 1]);
            grid->setTextMatrix(1, c, subs[c - 1]);
        }
        grid->setFixedAlignment(-1, FlexGrid::AlignCenterCenter);
        const QStringList cars = {"Sedan", "Estate", "Roadster", "Minivan", "Hatchback", "Pick-up", "Coupe"};
        for (int r = 2; r < 9; ++r) {
            grid->setTextMatrix(r, 0, cars[r - 2]);
            // Made-up scores that come out the same on every run, from 1.0 to 9.9. Row 2, column
            // 1: 74 + 11 = 85, 85 % 90 + 10 = 95, shown as 9.5; column 2 wraps round: 96 % 90 + 10
            // = 16, shown as 1.6.
            for (int c = 1; c < 6; ++c)
                grid->setTextMatrix(r, c, QString::number(((r * 37 + c * 11) % 90 + 10) / 10.0, 'f', 1));
        }
        // The cell properties apply to the current cell, so row and column are chosen first; this
        // makes the "Price" heading bold and red.
        grid->setRow(1);
        grid->setCol(1);
        grid->setCellFontBold(true);
        grid->setCellForeColor(RGB(192, 0, 0));
    }

    void buildControls(QWidget* panel)
    {
        auto* frame = new Frame("Weighting method", panel);
        moveControl(*frame, 120, 120, 3000, 1560);
        auto* first = new OptionButton("&Direct", frame);
        moveControl(*first, 180, 300, 2600, 300);
        // The first button becomes element 0 of the array, and load(k) adds the others to it. Each
        // added one gets its own caption and top and is then shown.
        options = std::make_unique<ControlArray<OptionButton>>(first);
        // Entry 0 stays empty because the first button already has its caption; this keeps the
        // list in step with the array's indexes.
        const char* captions[] = {"", "&Trade-offs", "&Pairwise comparison"};
        for (int k = 1; k < 3; ++k) {
            OptionButton* option = options->load(k);
            option->setText(captions[k]);
            // Rows are 360 twips apart: tops of 660 and 1020 for options 1 and 2, both inside the
            // frame's height of 1560.
            setControlTop(*option, 300 + 360 * k);
            option->show();
        }
        // One handler serves the whole array and is told the index of the button clicked.
        options->on(&OptionButton::Click, [this](int index) { status->setPanelText(1, QString(" Option %1").arg(index)); });

        auto* check = new CheckBox("Show &grid lines", panel);
        moveControl(*check, 120, 1800, 3000, 300);
        check->setValue(1);

        auto* label = new Label("&Alternatives:", panel);
        moveControl(*label, 3360, 120, 2400, 240);
        list = new ListBox(panel);
        moveControl(*list, 3360, 390, 2400, 1800);
        for (const char* name : {"Sedan", "Estate", "Roadster", "Minivan", "Hatchback"})
            list->addItem(name);

        auto* scaleLabel = new Label("Maximum value:", panel);
        moveControl(*scaleLabel, 6000, 120, 2400, 240);
        combo = new ComboBox(ComboBox::DropdownList, panel);
        moveControl(*combo, 6000, 390, 2400, 315);
        combo->addItem("1");
        combo->addItem("100");

        auto* textLabel = new Label("Decision &goal:", panel);
        moveControl(*textLabel, 6000, 900, 2400, 240);
        text = new TextBox(panel);
        moveControl(*text, 6000, 1170, 3000, 315);

        slider = new Slider(Qt::Horizontal, panel);
        moveControl(*slider, 120, 2400, 5640, 450);
        slider->setMin(0);
        slider->setMax(10);
        auto* bar = new ScrollBar(Qt::Vertical, panel);
        moveControl(*bar, 6000, 1800, 255, 1800);
        bar->setMax(100);

        auto* ok = new CommandButton("OK", panel);
        moveControl(*ok, 6600, 3900, 1140, 375);
        ok->setDefaultButton(true);
        auto* cancel = new CommandButton("Cancel", panel);
        moveControl(*cancel, 7860, 3900, 1140, 375);
        cancel->setCancelButton(true);
    }

    // The toolbar is given this list's address, so the list is a member and not a local of onLoad.
    ImageList images_;
};

// Fills the window as a user would see it after some work, from code through the classic properties.
void drive(DemoForm& form)
{
    form.toolbar->setButtonValue("HArrange", true);
    form.toolbar->setButtonEnabled("EditPaste", false);
    // Row and column set one corner of the selection, RowSel and ColSel the opposite one: rows 3
    // to 5, columns 3 to 4. The corner comes first because moving the current cell collapses the
    // selection.
    form.grid->setRow(5);
    form.grid->setCol(3);
    form.grid->setRowSel(3);
    form.grid->setColSel(4);
    form.list->setListIndex(2);
    form.combo->setListIndex(1);
    form.slider->setValue(7);
    form.text->setText("Choose a family car");
    (*form.options)[1]->setValue(true);
    // Written last, so that no text from the option's Click handler is left in this panel.
    form.status->setPanelText(1, " Ready.");
}

// Renders the widget with its children and writes PNG whatever the file's suffix; false when the
// file cannot be written.
bool save(QWidget& widget, const QString& path)
{
    return widget.grab().save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::installDesignLook();
    const QStringList args = QApplication::arguments();
    // Without the switch, or with no file name after it, the path stays empty and the window
    // simply runs for the user.
    const int at = static_cast<int>(args.indexOf(QStringLiteral("--screenshot")));
    const QString shot = at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();

    MdiMainWindow main;
    main.setWindowTitle("Orvex");
    main.menus().addMenu("mnuFile", "&File");
    main.menus().addItem("mnuFile", "mnuFNew", "&New", QKeySequence("Ctrl+N"));
    main.resize(700, 540);
    main.show();
    // Forms delete themselves when unloaded: they live on the heap.
    QPointer<DemoForm> window = new DemoForm;
    DemoForm& form = *window;
    // The form must be loaded before drive() runs, since drive() uses the controls that onLoad
    // creates.
    main.addChild(window, &form.menus);
    form.setFormWindowState(2);
    drive(form);
    if (shot.isEmpty())
        return app.exec();

    // Failure is the starting value, so the exit code is also 1 when the window goes before the
    // timer has fired.
    int result = 1;
    // The delay lets the event loop show and lay out the window first. With the form as context
    // the call is dropped if the form is deleted; the locals captured by reference live on, as
    // main() waits in exec() below.
    QTimer::singleShot(200, window, [&] {
        form.tabs->setSelectedItem(1);
        QApplication::processEvents();
        const bool grid = save(main, shot);
        form.tabs->setSelectedKey("Controls");
        QApplication::processEvents();
        const QFileInfo info(shot);
        // The second image is taken even if the first failed. Only the last suffix is replaced:
        // out/demo.v1.png gives out/demo.v1-controls.png.
        const bool controls = save(main, info.path() + "/" + info.completeBaseName() + "-controls.png");
        result = grid && controls ? 0 : 1;
        main.close();
        app.quit();
    });
    app.exec();
    return result;
}
