#pragma once

// The program's designer window on a rig template (a "Header" band over the
// body that lists the channels), with the report kit's entries as start-up
// installs them, and the steps a user takes on its design canvas, schema
// list and property list.

#include "../InstalledReportKit.h"
#include "../UserSteps.h"
#include "OrvDesignerFixture.h"

#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/dialogs/AlternatingList.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/propertylist/ListItem.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"

namespace designerroads {

using namespace orvdesignertest;
using namespace PAF_PrintKit;

constexpr int kStrip = 10;

class DesignerRoads : public OrvDesignerTest {
public:
    void SetUp() override
    {
        OrvDesignerTest::SetUp();
        kit = std::make_unique<InstalledReportKit>();
        w = Open(WriteTemplate("Rig.orv_report", RigTemplate()));
        ASSERT_TRUE(w);
        w->resize(1100, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        canvas = &Canvas(w);
        canvas->AdjustBands();
    }
    void TearDown() override
    {
        OrvDesignerTest::TearDown();
        kit.reset();
    }

    std::shared_ptr<PrintBand> Band(const char* type) const
    {
        for (const auto& band : canvas->aroBands)
            if (band->BandType == type)
                return band;
        ADD_FAILURE() << "no band " << type;
        return nullptr;
    }
    // The canvas pixel of a band-relative position.
    QPoint At(const std::shared_ptr<PrintBand>& band, double bx, double by) const
    {
        return {int(canvas->xOrigin + canvas->iPageXOffset + band->Left + bx),
                int(canvas->yOrigin + canvas->iPageYOffset + band->Top + kStrip * band->Index + by)};
    }
    // A canvas pixel in the middle of the bar below the band.
    QPoint Bar(const std::shared_ptr<PrintBand>& band) const
    {
        size_t index = 0;
        while (index < canvas->aroBands.size() && canvas->aroBands[index] != band)
            ++index;
        return {int(canvas->xOrigin + canvas->iPageXOffset + canvas->GetLeftMargin() + 50),
                int(canvas->yOrigin + canvas->iPageYOffset + band->Bottom() + kStrip * double(index) + 5)};
    }
    // Press at `from`, move to `to` in steps, release there.
    void Drag(QPoint from, QPoint to, int steps = 4)
    {
        usersteps::MoveTo(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(canvas, from + (to - from) * i / steps);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
    void ClickAt(QPoint at)
    {
        usersteps::MoveTo(canvas, at);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A right click at the point, choosing `path` in the menu that opens.
    bool ContextChoose(QPoint at, const QStringList& path)
    {
        usersteps::WhenPopup popup(path);
        usersteps::RightClick(canvas, at);
        return usersteps::Until([&] { return popup.shown(); }, 3000) && popup.chosen();
    }
    QString LastUndo() const { return w->ctlDesigner()->UndoText(w->ctlDesigner()->UndoCount()); }
    template <class T>
    std::vector<std::shared_ptr<T>> ItemsOf(const std::shared_ptr<PrintBand>& band) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& item : *band->Items())
            if (auto typed = std::dynamic_pointer_cast<T>(item))
                out.push_back(typed);
        return out;
    }

    // The schema list and its rows.
    AlternatingList& List() const { return *w->ctlDesigner()->Scroller()->lbSchema(); }
    int64_t RowOf(const QString& text) const { return usersteps::RowOf(List(), text); }
    void OpenFolders(const QStringList& folders) const
    {
        for (const QString& folder : folders)
            List().Expanded(RowOf(folder), true);
    }
    bool DropOnCanvas(QMimeData& data, QPoint at) { return usersteps::Drop(canvas, data, at); }

    // The property list and its rows.
    PAF_PropertyListCC& PList() const { return *w->ctlDesigner()->PList(); }
    int RowNumber(const QString& caption) const
    {
        const auto& rows = PList().Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Caption == caption)
                return int(i);
        ADD_FAILURE() << "no property row " << caption.toStdString();
        return -1;
    }
    // A point on the value side of the row, in the list canvas's pixels.
    QPoint RowValue(const QString& caption) const
    {
        constexpr int kRowPitch = 17;
        return {PList().PropList()->width() * 3 / 4, (RowNumber(caption) + 1) * kRowPitch + kRowPitch / 2};
    }
    void ClickRow(const QString& caption)
    {
        const QPoint at = RowValue(caption);
        usersteps::MoveTo(PList().PropList(), at);
        QTest::mouseClick(PList().PropList(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::unique_ptr<InstalledReportKit> kit;
    winReportDesignerORV* w = nullptr;
    DesignCanvas* canvas = nullptr;
};

} // namespace designerroads
