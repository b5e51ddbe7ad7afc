#include "cues/cntCueList.h"

cntCueList::cntCueList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueList"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntCueList::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    // The view's other commands arrive with the view's own issue.
    if (action.compare(QLatin1String("Hide Cue Parts"), Qt::CaseInsensitive) == 0)
        mHideCueParts = true;
    else if (action.compare(QLatin1String("Show Cue Parts"), Qt::CaseInsensitive) == 0)
        mHideCueParts = false;
    else if (action.compare(QLatin1String("Hide Photo Annotations"), Qt::CaseInsensitive) == 0)
        mHidePhotoDrawing = true;
    else if (action.compare(QLatin1String("Show Photo Annotations"), Qt::CaseInsensitive) == 0)
        mHidePhotoDrawing = false;
}

bool cntCueList::DoesCueListGridHaveFocus() const { return false; }
