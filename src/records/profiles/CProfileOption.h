#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

// One option of a fixture profile (a menu setting or a DIP switch) with up to
// six choices. Options have no table: a profile keeps all of them in its
// options text, one Serialise line per option, each line ended by a CR.
class CProfileOption {
public:
    static constexpr int kChoiceCount = 6;

    virtual ~CProfileOption() = default;

    // The option's line: 28 "name;value" items joined by TABs.
    virtual QString Serialise() const;
    // Sets the fields the line carries; an empty line changes nothing.
    virtual void Deserialise(const QString& text);

    virtual bool IsCurrentChoiceAVariableValue() const;
    virtual QString GetCurrentChoiceString() const;
    virtual QString GetChoiceString(int64_t choice) const;
    virtual QString GetCurrentChoiceDescriptionString() const;
    virtual QString GetChoiceDescriptionString(int64_t choice) const;

    // The profile's options text: every option's line followed by a CR.
    static QString BuildOptionsText(const QList<CProfileOption>& options);
    // One option per non-empty line of the text, in text order.
    static QList<CProfileOption> ParseOptionsText(const QString& text);

    // Fields, in declared order (choice n is index n - 1 of the arrays).
    int64_t Option_Number = 0;
    QString Option_Name;
    bool Option_IsDIPSwitch = false;
    QString Option_DIPSwitchNumber;
    bool Option_DIPIsInAddressDIP = false;
    std::array<QString, kChoiceCount> Option_Choice;
    std::array<QString, kChoiceCount> Option_Description;
    std::array<bool, kChoiceCount> Option_Default{};
    std::array<bool, kChoiceCount> Option_IsVariableValue{};
    // Working state of the fixture option dialogs; never written anywhere.
    int64_t mNonDB_CurrentChoice = 0;
    QString mNonDB_VariableValue;
    int64_t mNonDB_ProfileDefaultChoice = 0;
};
