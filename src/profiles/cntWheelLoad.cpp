#include "profiles/cntWheelLoad.h"

cntWheelLoad::cntWheelLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntWheelLoad"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void cntWheelLoad::UserActionDispatch(const QString& action)
{
    // The view's commands arrive with the view's own issue.
    (void)action;
}

void cntWheelLoad::SetSplitterPositions(int vertical1, int horizontal1, int horizontal2)
{
    mSplitters[0] = vertical1;
    mSplitters[1] = horizontal1;
    mSplitters[2] = horizontal2;
}
