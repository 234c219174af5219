/*
 * Builds a two-tab read-only window and fills it from the wizard's shared data when it loads. The
 * constructor lays out both panels on the same spot under the tab strip, so the stacking order
 * alone decides which one is seen. Loading takes the current attribute, asks the formula
 * calculation for ready-made texts and copies them into labels; nothing is written back to the
 * data. Closing, from the button or the window's own close box, goes through one method that hides
 * the window and tells the host.
 */
#include "frmVFS.h"

#include "FormulaPictures.h"

#include <FunctionFormula.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Strings.h>

namespace curvana {

namespace {

platform::Label* label(const QString& caption, QWidget* parent, double left, double top, double width)
{
    auto* l = new platform::Label(caption, parent);
    platform::moveControl(*l, left, top, width, 285);
    return l;
}

// A value shown in a sunken box, as the window's read-only fields are.
platform::Label* field(QWidget* parent, double left, double top, double width)
{
    platform::Label* l = label(QString(), parent, left, top, width);
    platform::setSunkenBorder(*l);
    // Qt labels paint no background of their own, so the white set below in the palette shows only
    // with this fill switched on.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setIndent(4);
    return l;
}

} // namespace

frmVFS::frmVFS(std::shared_ptr<CvnMainData> data)
    : CvnPage(std::move(data)), tsPanel_(new platform::TabStrip(this)), imgListFormula_(formulaPictures())
{
    setCaption(QStringLiteral("Specification"));
    tsPanel_->setObjectName(QStringLiteral("tsPanel"));
    setClientSize(7080, 5160);
    platform::moveControl(*tsPanel_, 120, 120, 6840, 4320);
    tsPanel_->addTab(QStringLiteral("About the attribute"), QStringLiteral("AboutAtt"));
    tsPanel_->addTab(QStringLiteral("Function formula"), QStringLiteral("VFunFormula"));
    for (int i = 0; i < 2; ++i) {
        picPanel_[i] = new QWidget(this);
        platform::moveControl(*picPanel_[i], tsPanel_->clientLeft(), tsPanel_->clientTop(),
                              tsPanel_->clientWidth(), tsPanel_->clientHeight());
        picPanel_[i]->setAutoFillBackground(true);
    }

    QWidget* about = picPanel_[0];
    label(QStringLiteral("Definition:"), about, 240, 240, 2000);
    txtCUFDefinition_ = new platform::MultiLineTextBox(about);
    platform::moveControl(*txtCUFDefinition_, 240, 540, 6120, 2280);
    txtCUFDefinition_->setLocked(true);
    label(QStringLiteral("Property:"), about, 240, 3060, 1000);
    labCUFProperty_ = field(about, 1320, 3030, 5040);

    QWidget* formula = picPanel_[1];
    label(QStringLiteral("Function Type:"), formula, 240, 210, 1400);
    lblFType_ = field(formula, 1680, 180, 1800);
    picFormula_ = new platform::ImageBox(formula);
    platform::moveControl(*picFormula_, 240, 600, 6120, 900);
    picFormula_->setAlignment(Qt::AlignCenter);
    platform::setSunkenBorder(*picFormula_);
    picFormula_->setAutoFillBackground(true);
    picFormula_->setPalette(QPalette(Qt::white));
    // A picture stands here before the first load, but formulaKey_ stays empty until
    // ShowFunctionFormula receives a key.
    picFormula_->setPicture(imgListFormula_.image(FormulaKeys[0]));

    auto* parameters = new platform::Frame(QStringLiteral("Function Parameters"), formula);
    platform::moveControl(*parameters, 240, 1680, 3360, 1920);
    const QString names[4] = {QStringLiteral("a:"), QStringLiteral("b:"), QStringLiteral("c:"), QStringLiteral("d:")};
    // Rows are 390 apart, and each caption sits 30 lower than its box: for d, i is 3, so the
    // caption is at 1500 and the box at 1470, ending at 1755 inside the frame's 1920.
    for (int i = 0; i < 4; ++i) {
        label(names[i], parameters, 180, 330 + i * 390, 360);
        lblParameter_[i] = field(parameters, 600, 300 + i * 390, 2580);
    }
    auto* scores = new platform::Frame(QStringLiteral("Preferential Scores"), formula);
    platform::moveControl(*scores, 3780, 1680, 2580, 1920);
    label(QStringLiteral("Maximum:"), scores, 150, 330, 1020);
    lblMax_ = field(scores, 1200, 300, 1230);
    label(QStringLiteral("Middle:"), scores, 150, 720, 1020);
    lblMiddle_ = field(scores, 1200, 690, 1230);
    label(QStringLiteral("Minimum:"), scores, 150, 1110, 1020);
    lblMin_ = field(scores, 1200, 1080, 1230);

    cmdOK_ = new platform::CommandButton(QStringLiteral("OK"), this);
    platform::moveControl(*cmdOK_, 5760, 4620, 1200, 375);
    cmdOK_->setDefaultButton(true);

    connect(tsPanel_, &platform::TabStrip::Click, this, [this] { tsPanel_Click(); });
    connect(cmdOK_, &platform::CommandButton::Click, this, [this] { close(); });
}

void frmVFS::onLoad()
{
    ShowFunctionFormula(data().run.CurAttID);
    ShowAttributeInfo();
    // A load starts on the first tab; the panel is raised explicitly as well, so the view does not
    // depend on the selection raising a Click.
    tsPanel_->setSelectedItem(1);
    platform::zOrder(*picPanel_[0], 0);
}

void frmVFS::onUnload(bool&) { close(); }

void frmVFS::close()
{
    // OK closes once; the unload that the host's answer starts must not say so again.
    if (closing_)
        return;
    closing_ = true;
    hide();
    raise([](CvnPageEvents& e) { e.UnloadCvnVFS(); });
    // A host that keeps the window shows it again later; its OK must work then too.
    if (isLoaded())
        closing_ = false;
}

void frmVFS::tsPanel_Click()
{
    // Tabs count from 1 and panels from 0, so tab 2 raises picPanel_[1]; any other number leaves
    // the panels as they are.
    const int tab = tsPanel_->selectedItem();
    if (tab == 1 || tab == 2)
        platform::zOrder(*picPanel_[tab - 1], 0);
}

void frmVFS::ShowAttributeInfo()
{
    const CvnMainData& d = data();
    const int att = d.run.CurAttID;
    labCUFProperty_->setCaption(orientationText(d, att));
    const VariantArray& definitions = d.decision.AttDefinition;
    // An attribute without an entry shows an empty box; the lookup is made only after contains has
    // confirmed the index.
    txtCUFDefinition_->setText(definitions.contains(att) ? platform::Trim(platform::CStr(definitions(att))) : QString());
}

void frmVFS::ShowFunctionFormula(int att)
{
    // The qualified name is needed: inside this method the plain name means the member itself,
    // which hides the free function.
    const FunctionFormula f = curvana::ShowFunctionFormula(data(), att);
    lblFType_->setCaption(f.type);
    // An empty key leaves the earlier picture and formulaKey_ in place, while the texts below are
    // still replaced.
    if (!f.picture.isEmpty()) {
        formulaKey_ = f.picture;
        picFormula_->setPicture(imgListFormula_.image(f.picture));
    }
    const QString values[4] = {f.a, f.b, f.c, f.d};
    for (int i = 0; i < 4; ++i)
        lblParameter_[i]->setCaption(values[i]);
    lblMax_->setCaption(f.maximum);
    lblMiddle_->setCaption(f.middle);
    lblMin_->setCaption(f.minimum);
}

} // namespace curvana
