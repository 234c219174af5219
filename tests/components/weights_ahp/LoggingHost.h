// A host for the AHP wizard made by its class identifier from the plugin in bin/components: it hands
// over a decision document the way the document window does (the file on disk, the hierarchy, one
// record per node), logs every event in order and keeps copies of what the events lend, and answers
// UnloadTolvane by unloading and releasing the wizard. Its window's controls are found by their names.
#pragma once

#include "AhpFixture.h"

#include <DecisionBuilder.h>

#include <weights_ahp/Tlv_AHP.h>

#include <decision/DecisionFile.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/forms/Form.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tolvane_ahp::test {

struct ExportedNode {
    std::string scaleType;
    VariantArray Element, ElementL, ElementH;
};

class LoggingHost final : public Tlv_AHPEvents {
public:
    platform::WithEvents<Tlv_AHP, Tlv_AHPEvents> mTolvaneAHP;
    std::vector<std::string> log;
    std::string vjType;
    std::vector<VariantArray> weights; // Weights, WeightsU, WeightsL
    std::map<int, ExportedNode> nodes;

    // Creates the wizard and calls it as the document window does, from the records of `doc` saved at `path`.
    void launch(const common::DecisionRecords& doc, const QString& path, Integer slot = 7)
    {
        mTolvaneAHP.set(platform::CreateObject<Tlv_AHP>(QString::fromLatin1(Tolvane_AHPClassId)), *this);
        ASSERT_TRUE(mTolvaneAHP);
        Variant dir(QStringLiteral("/opt/orvex"));
        mTolvaneAHP->GetCurFileData(dir, slot, path);
        if (!mTolvaneAHP)
            return;
        const auto& h = doc.DocHierarchy;
        const int n = h.TotalCritNum;
        VariantArray name(0, n), property(0, n), definition(0, n), tag(0, n), sub(0, n);
        for (int k = 0; k <= n; ++k) {
            name(k) = Variant(h.CritName[k]);
            property(k) = Variant(h.CritProperty[k]);
            definition(k) = Variant(h.CritDefinition[k]);
            tag(k) = Variant(h.CritTag[k]);
            sub(k) = Variant(h.SubCritNum[k]);
        }
        mTolvaneAHP->TransferCritInfo(static_cast<Integer>(n), name, property, definition, tag, sub);
        for (int k = 1; k <= n; ++k) {
            const common::DocPCData& pc = doc.DocPCData[k];
            const int m = std::max<int>(0, pc.CritNum);
            VariantArray e(0, m, 0, m), lo(0, m, 0, m), hi(0, m, 0, m);
            for (int a = 0; a <= m; ++a)
                for (int b = 0; b <= m; ++b) {
                    e(a, b) = pc.Element(a, b);
                    lo(a, b) = pc.ElementLow(a, b);
                    hi(a, b) = pc.ElementHigh(a, b);
                }
            mTolvaneAHP->TranferPairCompData(static_cast<Integer>(k), pc.Created != 0, pc.CritNum, pc.SelScaleType,
                                             e, lo, hi);
        }
        if (mTolvaneAHP)
            mTolvaneAHP->ShowTolvane();
    }

    void UnloadTolvane(Integer fIndex, bool WeightsDone) override
    {
        log.push_back("UnloadTolvane(" + std::to_string(fIndex) + (WeightsDone ? ",True)" : ",False)"));
        if (mTolvaneAHP)
            mTolvaneAHP->UnloadTolvane();
        mTolvaneAHP.reset();
    }
    void ExportAttWeights(const QString& VJType, VariantArray& Weights, VariantArray& WeightsU,
                          VariantArray& WeightsL) override
    {
        log.push_back("ExportAttWeights");
        vjType = VJType.toStdString();
        weights = {Weights, WeightsU, WeightsL};
    }
    void ExportPairCompData(Integer CritID, const QString& ScaleType, VariantArray& Element, VariantArray& ElementL,
                            VariantArray& ElementH) override
    {
        log.push_back("ExportPairCompData(" + std::to_string(CritID) + ")");
        nodes[CritID] = {ScaleType.toStdString(), Element, ElementL, ElementH};
    }
    void SendMasseges(const QString& Msg) override { log.push_back("SendMasseges"); }
};

// The wizard's window while it is shown, found by its name among the top-level windows.
inline QWidget* wizardWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPairComp") && w->isVisible())
            return w;
    return nullptr;
}

// Windows of the wizard that still exist after deferred deletions have run.
inline int livingWizardWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String("frmPairComp");
    return n;
}

template <class T>
T* control(const char* name)
{
    QWidget* window = wizardWindow();
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline void click(const char* button)
{
    auto* b = control<platform::CommandButton>(button);
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

inline QString caption(const char* label) { return control<platform::Label>(label)->caption(); }

// Mouse events on a picture box at a point of its own scale.
inline void mouseOn(platform::PictureBox& box, QEvent::Type type, double x, double y, Qt::MouseButton button,
                    Qt::MouseButtons buttons)
{
    const QPointF local = box.toPixels(x, y);
    QMouseEvent event(type, local, box.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
}

// A node's record as the host initialises it on the fundamental scale: the children's ids in row 0,
// Integer 1 in every judgement, low and high cell, Double 1/n priorities.
inline common::DocPCData hostPCData(std::initializer_list<int> children)
{
    common::DocPCData pc;
    pc.Created = -1;
    pc.SelScaleType = 3;
    pc.CritNum = static_cast<Integer>(children.size());
    const int n = pc.CritNum;
    int i = 0;
    for (const int id : children) {
        ++i;
        pc.Element(0, i) = Variant(static_cast<Integer>(id));
        pc.Element(i, 0) = Variant(1.0 / n);
    }
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            pc.Element(a, b) = pc.ElementLow(a, b) = pc.ElementHigh(a, b) = Variant(Integer(1));
    return pc;
}

// The end-to-end document: nodes 1 "001" (children 2, 3, 4), 2 "001001" (children 5, 6), 3 "001002",
// 4 "001003", 5 "001001001", 6 "001001002"; attributes on nodes 5, 6, 3, 4; the records as the host's
// initialisation writes them (nodes 3 and 4 listed with no elements, 5 and 6 not listed), stage 50 and
// the fundamental scale.
inline common::DecisionRecords endToEndDocument()
{
    common::DecisionRecords doc = orvex::test::NewDecision({.title = QStringLiteral("Office site"),
                                                            .model = common::ModelAHP,
                                                            .attributes = 4,
                                                            .alternatives = 2,
                                                            .stage = 50,
                                                            .criteria = 5});
    doc.DocAlternatives.AltName[0] = QStringLiteral("North");
    doc.DocAlternatives.AltName[1] = QStringLiteral("South");
    const char* attNames[] = {"Rent", "Space", "Access", "Quiet"};
    const Integer attNodes[] = {5, 6, 3, 4};
    for (int i = 0; i < 4; ++i) {
        doc.DocAttributes.AttName[i] = QString::fromLatin1(attNames[i]);
        doc.DocAttributes.AttProperty[i] = QStringLiteral("0");
        doc.DocAttributes.AttCritID[i] = attNodes[i];
    }
    doc.DocWeights.VJType = QStringLiteral("No approach used");
    auto& hy = doc.DocHierarchy;
    hy.TotalCritNum = 6;
    const char* names[] = {"", "Best site", "Cost", "Access", "Quiet", "Rent", "Space"};
    const char* tags[] = {"", "001", "001001", "001002", "001003", "001001001", "001001002"};
    const Integer sub[] = {0, 3, 2, 0, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        hy.CritName[k] = QString::fromLatin1(names[k]);
        hy.CritTag[k] = QString::fromLatin1(tags[k]);
        hy.SubCritNum[k] = sub[k];
        hy.CritProperty[k] = QStringLiteral("0");
    }
    auto init = [&](int k, std::initializer_list<int> children) { doc.DocPCData[k] = hostPCData(children); };
    init(1, {2, 3, 4});
    init(2, {5, 6});
    init(3, {});
    init(4, {});
    for (int k = 5; k <= 6; ++k)
        doc.DocPCData[k].SelScaleType = 3;
    return doc;
}

// Writes the document with the codec into a temporary folder.
class SavedDocument {
public:
    explicit SavedDocument(const common::DecisionRecords& doc) : records_(doc)
    {
        path_ = dir_.filePath(QStringLiteral("Office.ORX"));
        const common::DecisionFileResult r = common::writeDecisionFile(path_, doc);
        EXPECT_TRUE(r.succeeded()) << r.message.toStdString();
    }
    const QString& path() const { return path_; }
    const common::DecisionRecords& records() const { return records_; }

private:
    QTemporaryDir dir_;
    QString path_;
    common::DecisionRecords records_;
};

} // namespace tolvane_ahp::test
