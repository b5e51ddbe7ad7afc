// Form exports: effect forms with their sixteen sub-forms and point lists.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/CMA2_Form.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"

#include <cmath>

namespace modMA2 {

// Appends one form for each "Form" element and returns the load's status; other elements under the
// root are ignored.
ParseStatus MA2_ProcessForms(MA2ParseSession& session, const QString& text)
{
    return ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("Form"))) {
            auto form = std::make_shared<CMA2_Form>();
            // Every sub-form is held, so its flag is stored as false rather than left NULL.
            for (int k = 1; k <= CMA2_Form::kSubForms; ++k)
                form->SubFormAt(k);
            // One number feeds both fields: the text keeps a fraction, the numeric field cuts it
            // off.
            const double number = fw::Val(node->GetAttribute(QStringLiteral("index"))) + 1.0;
            form->Form_Number = fw::Str(number);
            form->Form_NumberAsNumeric = int64_t(std::trunc(number));
            form->Form_Name = node->GetAttribute(QStringLiteral("name"));
            form->Form_Display_2D = node->GetAttribute(QStringLiteral("display_2d"));
            for (int s = 0; s < node->ChildCount(); ++s) {
                const XmlNode* sub = node->Child(s);
                if (!sub->NameIs(QStringLiteral("SubForm")))
                    continue;
                // Kept as the raw text because AddPoint is given the index as written, while
                // SubFormAt takes the number raised by one.
                const QString index = sub->GetAttribute(QStringLiteral("index"));
                const double k = fw::Val(index) + 1.0;
                // Checked while still a double, so the cast to int below is exact and in range.
                // Index "0" selects sub-form 1 and "15" selects 16; "16" or "2.5" selects none.
                if (k >= 1 && k <= CMA2_Form::kSubForms && k == std::trunc(k)) {
                    CMA2_Form::SubForm& target = form->SubFormAt(int(k));
                    target.Used = true;
                    target.Display_Special_Index = sub->GetAttribute(QStringLiteral("display_spec_index"));
                    target.Graph_Color = sub->GetAttribute(QStringLiteral("graph_color"));
                }
                // Stands outside the range check, so points are handed to AddPoint whether or not
                // a sub-form was selected above.
                for (int p = 0; p < sub->ChildCount(); ++p) {
                    const XmlNode* point = sub->Child(p);
                    if (point->NameIs(QStringLiteral("SubFormPoint")))
                        form->AddPoint(index, point->GetAttribute(QStringLiteral("index")),
                                       point->GetAttribute(QStringLiteral("x")), point->GetAttribute(QStringLiteral("y")),
                                       point->GetAttribute(QStringLiteral("mode")));
                }
            }
            // The form is appended only once all its points are in, and `form` is empty after the
            // move.
            session.mForms.push_back(std::move(form));
        }
    });
}

} // namespace modMA2
