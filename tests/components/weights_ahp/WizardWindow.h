// The wizard's window on its own, for the page tests: made on wizard data built by the test, loaded and
// shown, its controls found by their designed names and worked with the mouse and keys as a user does.
#pragma once

#include "AhpFixture.h"

#include <PairCompPictures.h>
#include <frmPairComp.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tolvane_ahp::test {

// Nodes 1 "Best site" (children 2, 3, 4), 2 "Running costs" (children 5, 6), 3 "Accessibility" and
// 4 "Quiet" listed with no elements, 5 "Rent" and 6 "Space" not listed; every record as the host
// initialises it, on the fundamental scale, except node 1's judgement of element 1 over element 2: 5.
inline mdTlvMain officeSites()
{
    mdTlvMain d = hierarchy({{"Best site", "001"},
                             {"Running costs", "001001"},
                             {"Accessibility", "001002"},
                             {"Quiet", "001003"},
                             {"Rent", "001001001"},
                             {"Space", "001001002"}});
    d.PairCompData[1] = hostRecord({2, 3, 4});
    d.PairCompData[1].Element(1, 2) = Variant(5.0f);
    d.PairCompData[1].Element(2, 1) = Variant(1.0f / 5);
    d.PairCompData[2] = hostRecord({5, 6});
    d.PairCompData[3] = hostRecord({});
    d.PairCompData[4] = hostRecord({});
    for (PairCompRecord& r : d.PairCompData)
        r.SelScaleType = 3;
    d.PairCompBackup = d.PairCompData;
    return d;
}

class WizardWindow {
public:
    explicit WizardWindow(mdTlvMain d) : data(std::make_shared<mdTlvMain>(std::move(d)))
    {
        form = new frmPairComp(data);
        form->showModeless();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.data())) << "access keys need the active window";
    }
    ~WizardWindow() { delete form.data(); }
    WizardWindow(const WizardWindow&) = delete;
    WizardWindow& operator=(const WizardWindow&) = delete;

    template <class T = QWidget>
    T& get(const QString& name) const
    {
        T* w = form->findChild<T*>(name);
        if (!w)
            ADD_FAILURE() << "no control " << name.toStdString();
        return *w;
    }
    platform::PictureBox& button(int b) const { return get<platform::PictureBox>(QStringLiteral("picElemButton%1").arg(b)); }
    platform::FlexGrid& grid() const { return get<platform::FlexGrid>(QStringLiteral("gridMatrix")); }
    QString caption(const char* label) const { return get<platform::Label>(QString::fromLatin1(label)).caption(); }

    void click(const char* name) const { QTest::mouseClick(&get(QString::fromLatin1(name)), Qt::LeftButton); }
    void clickButton(int b) const { QTest::mouseClick(&button(b), Qt::LeftButton); }
    // A press and release in the middle of a grid cell.
    void clickCell(platform::FlexGrid& g, int r, int c) const
    {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r, c)).center());
    }
    // Opens the list and clicks its item p, as a user chooses.
    void choose(const char* list, int p) const
    {
        auto& combo = get<platform::ComboBox>(QString::fromLatin1(list));
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        ASSERT_TRUE(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(p, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }

    // The image a picture shows now, to compare with the image lists.
    static QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }
    QImage elemPicture(int index) const { return pixels(form->imgListElem.image(index)); }
    QImage arrowPicture(int index) const { return pixels(form->imgListArrows.image(index)); }
    QImage cellPicture(int r, int c) const
    {
        platform::FlexGrid& g = grid();
        const int row = g.row(), col = g.col();
        g.setRow(r);
        g.setCol(c);
        QImage image = pixels(g.cellPicture());
        g.setRow(row);
        g.setCol(col);
        return image;
    }

    std::shared_ptr<mdTlvMain> data;
    QPointer<frmPairComp> form;
};

} // namespace tolvane_ahp::test
