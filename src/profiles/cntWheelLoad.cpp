#include "profiles/cntWheelLoad.h"

#include "db/ShowDBQuery.h"
#include "platform/OrvException.h"
#include "profiles/cntGoboLibrary.h"

cntWheelLoad::cntWheelLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntWheelLoad"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    mViewGoboLibrary = new cntGoboLibrary(this);
}

bool cntWheelLoad::IsDuplicateName(const QString& name) const
{
    try {
        return ShowDBQuery::HasRows(ShowDBQuery::Select(
            QStringLiteral("SELECT 1 FROM \"WheelLoad\" WHERE \"WheelLoad_Name\" = ?1 LIMIT 1"), {name}, true));
    } catch (const NilObjectException&) {
        return false; // no show open
    }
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
