#pragma once

#include "records/activerecord/KE_ActiveRecord_Base.h"
#include "records/activerecord/KE_SlotFamily.h"

#include <QString>
#include <cstdint>

// One effect form of a grandMA2 Form export (table MA2_Form): up to sixteen
// sub-forms, each with its display settings and its points as lines of
// "index:", "x:", "y:", "mode:" fields joined by TAB and ended by CR.
class CMA2_Form : public KE_ActiveRecord_Base {
    KE_RECORD(CMA2_Form)
public:
    static constexpr int kSubForms = 16;
    struct SubForm {
        bool Used = false;
        QString Display_Special_Index;
        QString Graph_Color;
        QString Point_List;
        bool operator==(const SubForm&) const = default;
    };

    // Appends one point to the list of the sub-form whose console index text is
    // exactly "0" to "15"; any other text drops the point.
    virtual void AddPoint(const QString& subFormIndex, const QString& index, const QString& x, const QString& y,
                          const QString& mode);
    // Sub-form n, 1 to 16 (created empty on first use).
    SubForm& SubFormAt(int n) { return SubForms[n]; }
    SubForm SubFormValue(int n) const;

    QString Form_Number;
    QString Form_Name;
    int64_t Form_NumberAsNumeric = 0;
    QString Form_Display_2D;
    KE_SlotFamily<SubForm> SubForms;
};
