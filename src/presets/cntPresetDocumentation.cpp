/*
 * Sets up a widget that takes no keyboard focus and leaves its background translucent, so whatever
 * lies behind it shows through; both grid focus queries answer false, whatever widget has focus.
 */
#include "presets/cntPresetDocumentation.h"

cntPresetDocumentation::cntPresetDocumentation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntPresetDocumentation"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntPresetDocumentation::UserActionDispatch(const QString& action, const QString& parameter)
{
    // The view's commands arrive with the view's own issue.
    (void)action;
    (void)parameter;
}

void cntPresetDocumentation::RefreshPresetList_PriorityColumn() {}

bool cntPresetDocumentation::DoesGridChannelsHaveFocus() const { return false; }

bool cntPresetDocumentation::DoesGridPresetsHaveFocus() const { return false; }
