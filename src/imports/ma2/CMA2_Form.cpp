/*
 * Maps a form and its sixteen numbered sub-form slots to record fields, and builds each sub-form's
 * point list as text.
 */
#include "imports/ma2/CMA2_Form.h"

KE_FIELD_TABLE(CMA2_Form)
{
    using R = CMA2_Form;
    using S = CMA2_Form::SubForm;
    f.text("Form_Number", &R::Form_Number);
    f.text("Form_Name", &R::Form_Name);
    f.uuid();
    f.int64("Form_NumberAsNumeric", &R::Form_NumberAsNumeric);
    f.text("Form_Display_2D", &R::Form_Display_2D);
    f.family(1, kSubForms, &R::SubForms, {{"SubForm_%1_Used", &S::Used}});
    f.family(1, 1, &R::SubForms,
             {{"SubForm_%1_Display_Special_Index", &S::Display_Special_Index},
              {"SubForm_%1_Graph_Color", &S::Graph_Color},
              {"SubForm_%1_Point_List", &S::Point_List}});
    // Sub-forms 2 to 16 are registered one field at a time, so their Graph_Color fields follow all
    // their Display_Special_Index fields instead of being grouped by sub-form.
    f.family(2, kSubForms, &R::SubForms, {{"SubForm_%1_Display_Special_Index", &S::Display_Special_Index}});
    f.family(2, kSubForms, &R::SubForms, {{"SubForm_%1_Graph_Color", &S::Graph_Color}});
    f.family(2, kSubForms, &R::SubForms, {{"SubForm_%1_Point_List", &S::Point_List}});
}

void CMA2_Form::AddPoint(const QString& subFormIndex, const QString& index, const QString& x, const QString& y,
                         const QString& mode)
{
    for (int k = 0; k < kSubForms; ++k) {
        // Compared as text, so "01" matches no sub-form.
        if (subFormIndex != QString::number(k))
            continue;
        // Console indexes start at 0 and slots at 1: "0" goes to slot 1, "15" to slot 16.
        SubForms[k + 1].Point_List += QStringLiteral("index:") + index + QStringLiteral("\tx:") + x + QStringLiteral("\ty:") + y
                                      + QStringLiteral("\tmode:") + mode + QLatin1Char('\r');
        return;
    }
}

CMA2_Form::SubForm CMA2_Form::SubFormValue(int n) const
{
    // Unlike SubFormAt, looking up an absent slot does not create it.
    const SubForm* s = SubForms.Find(n);
    return s ? *s : SubForm{};
}
