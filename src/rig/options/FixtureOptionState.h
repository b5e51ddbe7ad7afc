#pragma once

#include "records/profiles/CProfileOption.h"

#include <QString>
#include <cstdint>
#include <vector>

// The fixture option state text (a Fixtures row's FixtureOptionState) and the
// working options of a profile that both option dialogs edit. The text holds
// one item per option not at its profile default, in profile order:
// "[name]choice[/name]", or "[name]choice:value[/name]" for a choice that takes
// a typed value, each followed by CR LF. An empty text means every option is
// at its default. Nothing is escaped, so a typed value holding a tag that the
// reader would take for an item's own hides or cuts that item (RefusedTag).
//
// Plain functions without state or widgets: the dialogs call them on the main
// thread and the report builder's reader on its worker.
namespace FixtureOptionState {

// The line end after every item, whatever the host: CR LF.
QString LineEnd();

// The choice number of the option's item in the text, 0 when the text has no
// item for it (no opening tag, no closing tag, the closing tag first, or
// nothing between them). Names match without regard to letter case, the first
// opening and first closing tag deciding. When the item holds a ":", `value`
// receives everything after the first one; otherwise `value` is left alone.
// The choice is the number the text before the colon begins with, cut toward
// zero (0 when it begins with none).
int64_t GetChannelOptionSetting(const QString& stateText, const QString& optionName, QString& value);

// One new option per non-empty line (CR separated) of a profile's options
// text, in text order, working fields at 0 and empty.
std::vector<CProfileOption> BuildProfileOptionsArray(const QString& profileOptionsText);

// The profile's default choice of the option: the lowest n (1 to 6) flagged
// default, 0 when none is.
int64_t ProfileDefaultChoice(const CProfileOption& option);

// Sets every option's default choice, current choice and typed value from the
// state text: an option the text sets (choice 1 or more) takes that choice,
// and its value when the choice takes one; every other option takes its
// default, with the default choice's own text as its value.
void SetUpFromState(std::vector<CProfileOption>& options, const QString& stateText);

// Whether the option would be written: its choice differs from the default,
// or it is the default but takes a typed value that differs (letter case
// aside) from the choice's own text.
bool IsChanged(const CProfileOption& option);

// The state text of the options as they stand.
QString BuildOptionString(const std::vector<CProfileOption>& options);

// Puts every option back at its default choice. Unless `keepTypedValues`, an
// option whose default takes a typed value gets the choice's own text back.
void ResetToDefaults(std::vector<CProfileOption>& options, bool keepTypedValues);

// The tag in a value typed for options[owner] that would be read in place of
// an item's own: any option's closing tag, or another option's opening tag
// (letter case aside). Empty when the value can be stored as typed; other
// brackets and line breaks read back unharmed.
QString RefusedTag(const std::vector<CProfileOption>& options, size_t owner, const QString& value);
// What the user is told when a typed value is refused for that tag.
QString RefusedValueMessage(const QString& tag);

} // namespace FixtureOptionState
