// OvsGeneral: the "General" property page of the shape-label box, shown as a dialog over the boxes the
// user selected. It edits their common caption; Apply sets it on every selected box in selection order.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kontura {

class Ovalis;

class OvsGeneral : public QDialog {
    Q_OBJECT

public:
    explicit OvsGeneral(QWidget* parent = nullptr);

    // The boxes to edit, first selected first; shows the first box's caption.
    void setSelectedControls(const QList<Ovalis*>& controls);
    // True once the user has edited the caption since it was last shown or applied.
    bool changed() const { return changed_; }

    void SelectionChanged();
    void ApplyChanges();

private:
    void txtCaption_Change();
    void setChanged(bool changed);

    QLabel* lblCaption_;
    QLineEdit* txtCaption_;
    QDialogButtonBox* buttons_;
    QPushButton* cmdApply_;
    // A box may be unloaded while the page is open; it is then skipped.
    QList<QPointer<Ovalis>> selected_;
    bool changed_ = false;
};

} // namespace kontura
