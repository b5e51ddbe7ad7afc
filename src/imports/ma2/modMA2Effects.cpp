// Effect exports: effects, their lines with fixture lists and preset values, and
// the values of each line per fixture.
#include "imports/ma2/modMA2.h"

#include "imports/CMA2_EffectLine.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"

#include <cmath>

namespace modMA2 {

namespace {

// Adds one before cutting off the fraction, so index "0" gives 1 and an empty text, which reads as
// 0, also gives 1.
int64_t plusOne(const QString& text) { return int64_t(std::trunc(fw::Val(text) + 1.0)); }

QString attr(const XmlNode* node, const char* name) { return node->GetAttribute(QLatin1String(name)); }

// The text before the first ":" and the text between the first and a second ":".
void splitAtColon(const QString& text, QString& first, QString& second)
{
    first = fw::NthField(text, QStringLiteral(":"), 1);
    second = fw::NthField(text, QStringLiteral(":"), 2);
}

// The name is always overwritten, but `id` keeps its former value unless both number parts are
// filled. MA2_NumberedReference differs here: it joins whatever it finds, so a missing part would
// leave a text such as "4.".
void readPresetReference(const XmlNode* node, QString& id, QString& name)
{
    const QString first = MA2_NumberAt(node, 1);
    const QString second = MA2_NumberAt(node, 2);
    if (!first.isEmpty() && !second.isEmpty())
        id = first + QLatin1Char('.') + second;
    name = attr(node, "name");
}

// Builds one line record from an "Effectline" element. The effect's name and numbers are copied
// in, so `effect` must have them set before this is called.
std::shared_ptr<CMA2_EffectLine> readLine(const XmlNode* node, const CMA2_Effect& effect)
{
    auto line = std::make_shared<CMA2_EffectLine>();
    line->Effect_Name = effect.Effect_Name;
    line->Effect_Number = effect.Effect_Number;
    line->Effect_NumberAsNumeric = effect.Effect_NumberAsNumeric;
    // Shifted by one in the same way as EffectData_Line in readData, so index "0" here and line
    // "0" there both become 1.
    line->EffectLine_Number = plusOne(attr(node, "index"));
    line->EffectLine_Attribute = attr(node, "attribute");
    line->EffectLine_Blocks = attr(node, "blocks");
    line->EffectLine_Groups = attr(node, "groups");
    line->EffectLine_Interleave = attr(node, "interleave");
    line->EffectLine_Phase_A = attr(node, "phase_a");
    line->EffectLine_Phase_B = attr(node, "phase_b");
    line->EffectLine_PWM_Attack = attr(node, "pwm_attack");
    line->EffectLine_PWM_Decay = attr(node, "pwm_decay");
    line->EffectLine_Rate = attr(node, "rate");
    line->EffectLine_V1_A = attr(node, "v1_a");
    line->EffectLine_V1_B = attr(node, "v1_b");
    line->EffectLine_V2_A = attr(node, "v2_a");
    line->EffectLine_V2_B = attr(node, "v2_b");
    line->EffectLine_Width_A = attr(node, "width_a");
    line->EffectLine_Width_B = attr(node, "width_b");
    line->EffectLine_Wings = attr(node, "wings");
    // Children are told apart by name, so their order does not matter. Fixtures add up over
    // several "Fixtures" elements, while a second "flags" element would overwrite the values of
    // the first.
    for (int k = 0; k < node->ChildCount(); ++k) {
        const XmlNode* child = node->Child(k);
        if (child->NameIs(QStringLiteral("flags"))) {
            line->EffectLine_Flag_Absolute_Mode = attr(child, "absolute_mode");
            line->EffectLine_Flag_Attack = attr(child, "attack");
            line->EffectLine_Flag_Decay = attr(child, "decay");
            // The form parser also adds one to a form's index, so form_index "4" gives 5, the
            // number stored for the form whose index is "4".
            line->EffectLine_Flag_Form = plusOne(attr(child, "form_index"));
            line->EffectLine_Flag_PWM_Type = attr(child, "pwm_type");
            line->EffectLine_Flag_Reverse = attr(child, "reverse");
            line->EffectLine_Flag_SubForm = plusOne(attr(child, "sub_form_index"));
            line->EffectLine_Flag_Bounce = attr(child, "bounce");
            line->EffectLine_Flag_Speed_Master = attr(child, "speed_master");
        } else if (child->NameIs(QStringLiteral("Fixtures"))) {
            for (int f = 0; f < child->ChildCount(); ++f) {
                const XmlNode* fixture = child->Child(f);
                // An empty element names nothing; it must not become a bare "F".
                if (!fixture->NameIs(QStringLiteral("Fixture")) || fixture->ChildCount() == 0)
                    continue;
                const QString text = fixture->Text();
                // Text without a colon is a plain fixture number and is added whole; only the
                // colon forms are split below.
                if (!text.contains(QLatin1Char(':'))) {
                    line->AddFixture(text);
                    continue;
                }
                QString first, second;
                splitAtColon(text, first, second);
                // A zero before the colon means that there is no fixture number, just a channel:
                // "0:12" adds channel 12, while "12:3" adds fixture 12 with 3 as its second part.
                // An empty first part also reads as 0 and takes the channel branch.
                if (fw::Val(first) == 0)
                    line->AddChannel(second);
                else
                    line->AddFixtureChannel(first, second);
            }
        } else if (child->NameIs(QStringLiteral("v1_p"))) {
            readPresetReference(child, line->EffectLine_V1_P_ID, line->EffectLine_V1_P_Name);
        } else if (child->NameIs(QStringLiteral("v2_p"))) {
            readPresetReference(child, line->EffectLine_V2_P_ID, line->EffectLine_V2_P_Name);
        }
    }
    return line;
}

// Builds one value record from an "EFFECTDATA" element, again with the effect's name and numbers
// copied in, so these must be set first.
std::shared_ptr<CMA2_EffectData> readData(const XmlNode* node, const CMA2_Effect& effect)
{
    auto data = std::make_shared<CMA2_EffectData>();
    data->Effect_Name = effect.Effect_Name;
    data->Effect_Number = effect.Effect_Number;
    data->Effect_NumberAsNumeric = effect.Effect_NumberAsNumeric;
    const QString fixture = attr(node, "fixture");
    QString first, second;
    splitAtColon(fixture, first, second);
    // The colon test has to stand beside the zero test: a text of "0" or an empty one also reads
    // as 0 and would otherwise be taken for a channel. "0:12" is stored as "12" with the channel
    // flag set.
    if (fixture.contains(QLatin1Char(':')) && fw::Val(first) == 0) {
        data->EffectData_Fixture = second;
        data->EffectData_IsChannelNumber = true;
    } else {
        // The whole text is kept here, colon included, so "12:3" stays "12:3" and is not split
        // into two parts as readLine does.
        data->EffectData_Fixture = fixture;
    }
    data->EffectData_Line = plusOne(attr(node, "line"));
    data->EffectData_Phase = attr(node, "phase");
    data->EffectData_PWM_Attack = attr(node, "pwm_attack");
    data->EffectData_PWM_Decay = attr(node, "pwm_decay");
    data->EffectData_Rate = attr(node, "rate");
    data->EffectData_V1 = attr(node, "v1");
    data->EffectData_V2 = attr(node, "v2");
    data->EffectData_Width = attr(node, "width");
    return data;
}

} // namespace

// Passes each element under the root to the function below, which acts on "Effect" elements and
// ignores the others. The status of the load is returned unchanged, and when it is not Parsed
// nothing has been appended.
ParseStatus MA2_ProcessEffects(MA2ParseSession& session, const QString& text)
{
    return ForEachExportElement(session, text, [&](const XmlNode* node) {
        if (node->NameIs(QStringLiteral("Effect"))) {
            auto effect = std::make_shared<CMA2_Effect>();
            const QString index = attr(node, "index");
            // The text form keeps a fraction and the numeric form drops it: index "0" gives "1"
            // and 1, index "1.5" gives "2.5" and 2.
            effect->Effect_Number = fw::Str(fw::Val(index) + 1.0);
            effect->Effect_NumberAsNumeric = plusOne(index);
            effect->Effect_Name = attr(node, "name");
            effect->Effect_Default_Speed = attr(node, "default_speed");
            effect->Effect_Default_Auto_Start = attr(node, "default_auto_start");
            effect->Effect_Default_Auto_Stop = attr(node, "default_auto_stop");
            effect->Effect_Default_Off_On_Overwritten = attr(node, "default_off_on_overwritten");
            effect->Effect_Default_On_Off_Time = attr(node, "default_on_off_time");
            // This loop must come after the number and name are set, because readLine and readData
            // copy them into every record they make.
            for (int j = 0; j < node->ChildCount(); ++j) {
                const XmlNode* child = node->Child(j);
                if (child->NameIs(QStringLiteral("Effectline")))
                    session.mEffectLines.push_back(readLine(child, *effect));
                else if (child->NameIs(QStringLiteral("EFFECTDATA")))
                    session.mEffectData.push_back(readData(child, *effect));
            }
            // The effect is appended after its lines and data, and the move leaves `effect` empty,
            // so nothing may use it below. Should an exception end the parse within the loop
            // above, the lines already appended stay in the session without their effect.
            session.mEffects.push_back(std::move(effect));
        }
    });
}

} // namespace modMA2
