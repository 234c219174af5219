/*
 * Builds a small dialog that edits the caption of one or more selected boxes. Selecting boxes
 * loads the first one's caption into the text box; typing sets the changed flag, which also
 * enables Apply; applying writes the text to every selected box still alive and clears the flag.
 * The button and the flag move together through setChanged().
 */
#include <labelcontrol/OvsGeneral.h>

#include <labelcontrol/Ovalis.h>
#include "TwipsRect.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kontura {

namespace {

// The page's own area, holding the label and the text box at their designed places.
constexpr TwipsRect PageArea{0, 0, 5400, 1335};
constexpr TwipsRect CaptionLabelPlace{720, 240, 1215, 315};
constexpr TwipsRect CaptionTextPlace{660, 600, 2415, 375};

} // namespace

OvsGeneral::OvsGeneral(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OvsGeneral"));
    setWindowTitle(QStringLiteral("General"));

    auto* page = new QWidget(this);
    page->setFixedSize(PageArea.toPixels().size());
    lblCaption_ = new QLabel(QStringLiteral("Caption"), page);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setGeometry(CaptionLabelPlace.toPixels());
    txtCaption_ = new QLineEdit(page);
    txtCaption_->setObjectName(QStringLiteral("txtCaption"));
    txtCaption_->setGeometry(CaptionTextPlace.toPixels());
    lblCaption_->setBuddy(txtCaption_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    cmdApply_ = buttons_->button(QDialogButtonBox::Apply);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only the user's typing marks the page changed; showing a caption does not.
    connect(txtCaption_, &QLineEdit::textEdited, this, &OvsGeneral::txtCaption_Change);
    connect(cmdApply_, &QPushButton::clicked, this, &OvsGeneral::ApplyChanges);
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        // OK without an edit must not write: the text shows only the first box's caption, so with
        // "A" and "B" selected it would turn "B" into "A".
        if (changed_)
            ApplyChanges();
        accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Has to come after the Apply button is fetched, since it sets that button's state.
    setChanged(false);
}

void OvsGeneral::setSelectedControls(const QList<Ovalis*>& controls)
{
    selected_.clear();
    for (Ovalis* control : controls)
        selected_.append(control);
    SelectionChanged();
}

void OvsGeneral::SelectionChanged()
{
    // An empty selection, or a first box since destroyed, shows an empty text.
    const Ovalis* first = selected_.isEmpty() ? nullptr : selected_.first().data();
    txtCaption_->setText(first ? first->caption() : QString());
    setChanged(false);
}

void OvsGeneral::txtCaption_Change()
{
    setChanged(true);
}

void OvsGeneral::ApplyChanges()
{
    const QString caption = txtCaption_->text();
    for (const QPointer<Ovalis>& control : selected_) {
        // The selection holds guarded pointers, which turn null when a box is destroyed while the
        // dialog is open.
        if (control)
            control->setCaption(caption);
    }
    setChanged(false);
}

void OvsGeneral::setChanged(bool changed)
{
    changed_ = changed;
    cmdApply_->setEnabled(changed);
}

} // namespace kontura
