/*
 * Converts between the tagged state text stored with a fixture and the working options that the
 * dialogs edit. A profile's text becomes an option array, SetUpFromState lays the stored choices
 * over the defaults, and BuildOptionString writes back the options that IsChanged picks out.
 * RefusedTag guards that round trip, because the reader finds items by plain text search.
 */
#include "rig/options/FixtureOptionState.h"

#include "platform/text/FwText.h"

namespace FixtureOptionState {

QString LineEnd() { return QStringLiteral("\r\n"); }

int64_t GetChannelOptionSetting(const QString& stateText, const QString& optionName, QString& value)
{
    const QString opening = QLatin1Char('[') + optionName + QLatin1Char(']');
    const QString closing = QStringLiteral("[/") + optionName + QLatin1Char(']');
    const int64_t p = fw::InStr(stateText, opening);
    const int64_t q = fw::InStr(stateText, closing);
    // Positions count from 1, and 0 means not found. In "[Fan]2:45[/Fan]" the opening tag is at 1,
    // so s is 1 + 3 + 2 = 6; the closing tag is at 10, so the content is the 4 characters "2:45",
    // giving choice 2 and value "45".
    const int64_t s = p + optionName.size() + 2; // right after the opening tag
    if (p == 0 || q == 0 || q <= s)
        return 0;
    const QString content = fw::Mid(stateText, s, q - s);
    const qsizetype colon = content.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return fw::ValInt(content);
    value = content.mid(colon + 1);
    return fw::ValInt(content.left(colon));
}

std::vector<CProfileOption> BuildProfileOptionsArray(const QString& profileOptionsText)
{
    std::vector<CProfileOption> options;
    for (const QString& line : profileOptionsText.split(QChar(13))) {
        if (line.isEmpty())
            continue;
        CProfileOption option;
        option.Deserialise(line);
        options.push_back(std::move(option));
    }
    return options;
}

int64_t ProfileDefaultChoice(const CProfileOption& option)
{
    for (int n = 1; n <= CProfileOption::kChoiceCount; ++n)
        if (option.Option_Default[size_t(n - 1)])
            return n;
    return 0;
}

void SetUpFromState(std::vector<CProfileOption>& options, const QString& stateText)
{
    for (CProfileOption& option : options) {
        option.mNonDB_ProfileDefaultChoice = ProfileDefaultChoice(option);
        // Gives the value a starting text, which stays unless the state text names a choice that
        // takes a typed one.
        if (option.mNonDB_ProfileDefaultChoice > 0)
            option.mNonDB_VariableValue = option.GetChoiceString(option.mNonDB_ProfileDefaultChoice);
        QString value;
        const int64_t choice = GetChannelOptionSetting(stateText, option.Option_Name, value);
        // There is no upper limit here, so a number above kChoiceCount is kept as the current
        // choice, and code that indexes by it has to check the range.
        if (choice >= 1) {
            option.mNonDB_CurrentChoice = choice;
            if (option.IsCurrentChoiceAVariableValue())
                option.mNonDB_VariableValue = value;
        } else {
            option.mNonDB_CurrentChoice = option.mNonDB_ProfileDefaultChoice;
        }
    }
}

bool IsChanged(const CProfileOption& option)
{
    if (option.mNonDB_CurrentChoice != option.mNonDB_ProfileDefaultChoice)
        return true;
    // With default choice 3 reading "50", a typed "60" counts as changed although the choice
    // number is still 3.
    return option.IsCurrentChoiceAVariableValue()
           && !fw::TextEquals(option.mNonDB_VariableValue, option.GetCurrentChoiceString());
}

QString BuildOptionString(const std::vector<CProfileOption>& options)
{
    QString text;
    for (const CProfileOption& option : options) {
        if (!IsChanged(option))
            continue;
        // An option "Fan" moved from default 1 to choice 2 gives "[Fan]2[/Fan]"; at a typed choice
        // 3 holding 40 it gives "[Fan]3:40[/Fan]".
        text += QLatin1Char('[') + option.Option_Name + QLatin1Char(']') + QString::number(option.mNonDB_CurrentChoice);
        if (option.IsCurrentChoiceAVariableValue())
            text += QLatin1Char(':') + option.mNonDB_VariableValue;
        text += QStringLiteral("[/") + option.Option_Name + QLatin1Char(']') + LineEnd();
    }
    return text;
}

void ResetToDefaults(std::vector<CProfileOption>& options, bool keepTypedValues)
{
    for (CProfileOption& option : options) {
        // Must come before the test below, which asks about the current choice and so has to see
        // the default.
        option.mNonDB_CurrentChoice = option.mNonDB_ProfileDefaultChoice;
        if (!keepTypedValues && option.IsCurrentChoiceAVariableValue())
            option.mNonDB_VariableValue = option.GetCurrentChoiceString();
    }
}

QString RefusedTag(const std::vector<CProfileOption>& options, size_t owner, const QString& value)
{
    for (size_t i = 0; i < options.size(); ++i) {
        const QString& name = options[i].Option_Name;
        const QString closing = QStringLiteral("[/") + name + QLatin1Char(']');
        // Another option's closing tag matters too: standing before that option's own item, it
        // would be found first and the item would read as absent.
        if (fw::InStr(value, closing) > 0)
            return closing;
        // The owner's own opening tag comes after its real one in the text, so
        // it is never the one found.
        const QString opening = QLatin1Char('[') + name + QLatin1Char(']');
        if (i != owner && fw::InStr(value, opening) > 0)
            return opening;
    }
    return QString();
}

QString RefusedValueMessage(const QString& tag)
{
    return QStringLiteral("Option values cannot contain the option tag ") + tag + QLatin1Char('.');
}

} // namespace FixtureOptionState
