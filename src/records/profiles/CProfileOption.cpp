/*
 * Converts fixture profile options to and from their text form and answers questions about their
 * choices. One visitor lists the carried fields for both directions, so writing and reading cannot
 * disagree on names or order. TABs separate the items of a line and CRs end the lines, which is
 * why values are cleaned of both before they are joined.
 */
#include "records/profiles/CProfileOption.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QStringList>

namespace {

const QChar kTab(9);
const QChar kCR(13);

// A TAB would split the item and a CR would end the option's line, and the
// text form has no escape for either, so both become a blank.
QString CleanValue(const QString& value)
{
    QString out = value;
    out.replace(kTab, QChar(' '));
    out.replace(kCR, QChar(' '));
    return out;
}

QString BoolText(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// The carried fields in declared order, as (name, text slot, bool slot).
template <typename Option, typename Visit>
void VisitCarriedFields(Option& o, Visit&& visit)
{
    visit(QStringLiteral("Option_Name"), &o.Option_Name, nullptr);
    visit(QStringLiteral("Option_IsDIPSwitch"), nullptr, &o.Option_IsDIPSwitch);
    visit(QStringLiteral("Option_DIPSwitchNumber"), &o.Option_DIPSwitchNumber, nullptr);
    visit(QStringLiteral("Option_DIPIsInAddressDIP"), nullptr, &o.Option_DIPIsInAddressDIP);
    for (int i = 0; i < CProfileOption::kChoiceCount; ++i) {
        const QString n = QString::number(i + 1);
        visit(QStringLiteral("Option_Choice") + n, &o.Option_Choice[i], nullptr);
        visit(QStringLiteral("Option_Description") + n, &o.Option_Description[i], nullptr);
        visit(QStringLiteral("Option_Default") + n, nullptr, &o.Option_Default[i]);
        visit(QStringLiteral("Option_IsVariableValue") + n, nullptr, &o.Option_IsVariableValue[i]);
    }
}

} // namespace

QString CProfileOption::Serialise() const
{
    try {
        QStringList items;
        // Four single fields and four for each of the six choices: 4 + 6 * 4 = 28.
        items.reserve(28);
        VisitCarriedFields(*this, [&](const QString& name, const QString* text, const bool* flag) {
            // A semicolon inside a value may stay, because reading splits only at the first one.
            items.append(name + QChar(';') + (text ? CleanValue(*text) : BoolText(*flag)));
        });
        return items.join(kTab);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CProfileOptions.Serialise"));
        throw;
    }
}

void CProfileOption::Deserialise(const QString& text)
{
    if (text.isEmpty())
        return;
    struct Item {
        QString name;
        QString value;
    };
    QList<Item> items;
    for (const QString& piece : text.split(kTab)) {
        // "Option_Name;a;b" gives the name "Option_Name" and the value "a;b".
        const qsizetype semi = piece.indexOf(QChar(';'));
        // A piece without a semicolon counts as a name with an empty value, which a bool field
        // reads as false.
        if (semi < 0)
            items.append({piece, QString()});
        else
            items.append({piece.left(semi), piece.mid(semi + 1)});
    }
    // The fields drive the search, not the items, so unknown items are ignored and the order of
    // the items in the line need not match.
    VisitCarriedFields(*this, [&](const QString& name, QString* textField, bool* flag) {
        for (const Item& item : items) {
            // The item's name only has to contain the field's name, and the first such item wins.
            // A new field whose name is contained in another's could therefore pick up the wrong
            // item.
            if (item.name.isEmpty() || fw::InStr(item.name, name) == 0)
                continue;
            if (textField)
                *textField = item.value;
            else
                *flag = fw::TextEquals(item.value, QStringLiteral("True"));
            // Ends the search for this field only; the visitor goes on with the next. A field
            // without a matching item keeps the value it had.
            return;
        }
    });
}

bool CProfileOption::IsCurrentChoiceAVariableValue() const
{
    // The current choice counts from 1 and starts at 0, meaning none is chosen yet, which gives
    // false here and empty texts in the getters below.
    if (mNonDB_CurrentChoice < 1 || mNonDB_CurrentChoice > kChoiceCount)
        return false;
    return Option_IsVariableValue[size_t(mNonDB_CurrentChoice - 1)];
}

QString CProfileOption::GetCurrentChoiceString() const { return GetChoiceString(mNonDB_CurrentChoice); }

QString CProfileOption::GetChoiceString(int64_t choice) const
{
    if (choice < 1 || choice > kChoiceCount)
        return {};
    // Choice 3 is at index 2; the range check above keeps the cast index within the array.
    return Option_Choice[size_t(choice - 1)];
}

QString CProfileOption::GetCurrentChoiceDescriptionString() const { return GetChoiceDescriptionString(mNonDB_CurrentChoice); }

QString CProfileOption::GetChoiceDescriptionString(int64_t choice) const
{
    if (choice < 1 || choice > kChoiceCount)
        return {};
    return Option_Description[size_t(choice - 1)];
}

QString CProfileOption::BuildOptionsText(const QList<CProfileOption>& options)
{
    QString text;
    // Every line gets its CR, including the last, so texts built this way can be joined end to
    // end.
    for (const CProfileOption& option : options)
        text += option.Serialise() + kCR;
    return text;
}

QList<CProfileOption> CProfileOption::ParseOptionsText(const QString& text)
{
    QList<CProfileOption> options;
    for (const QString& line : text.split(kCR)) {
        // The final CR leaves an empty piece after it, which must not become a blank option.
        if (line.isEmpty())
            continue;
        CProfileOption option;
        option.Deserialise(line);
        options.append(option);
    }
    return options;
}
