#include "cues/cntCueList.h"

cntCueList::cntCueList(QWidget* parent) : QWidget(parent)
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

const QList<QPair<QString, int>>& cntCueList::DefaultColumnWidths()
{
    static const QList<QPair<QString, int>> widths = {
        {QStringLiteral("AE"), 40},
        {QStringLiteral("AllFade"), 90},
        {QStringLiteral("Assert"), 70},
        {QStringLiteral("Auto"), 40},
        {QStringLiteral("BeamDelay"), 90},
        {QStringLiteral("BeamTime"), 90},
        {QStringLiteral("Block"), 70},
        {QStringLiteral("ColourDelay"), 90},
        {QStringLiteral("ColourTime"), 90},
        {QStringLiteral("CueNumber"), 60},
        {QStringLiteral("Curve"), 70},
        {QStringLiteral("DelayTime"), 60},
        {QStringLiteral("DimPath"), 80},
        {QStringLiteral("DownTime"), 70},
        {QStringLiteral("Duration"), 70},
        {QStringLiteral("Effects"), 300},
        {QStringLiteral("ExternalLinks"), 100},
        {QStringLiteral("FadeTime"), 70},
        {QStringLiteral("FocusDelay"), 90},
        {QStringLiteral("FocusTime"), 90},
        {QStringLiteral("Follow"), 70},
        {QStringLiteral("HasInfo"), 24},
        {QStringLiteral("HasPhoto"), 24},
        {QStringLiteral("IndDelay"), 100},
        {QStringLiteral("IndFade"), 100},
        {QStringLiteral("InfoText"), 200},
        {QStringLiteral("Info_Act"), 80},
        {QStringLiteral("Info_Notes"), 200},
        {QStringLiteral("Info_Scene"), 200},
        {QStringLiteral("Info_SceneNum"), 80},
        {QStringLiteral("Info_Set"), 200},
        {QStringLiteral("Link"), 60},
        {QStringLiteral("LinkDelay"), 80},
        {QStringLiteral("Loop"), 60},
        {QStringLiteral("LoopCount"), 80},
        {QStringLiteral("LoopDelay"), 80},
        {QStringLiteral("LoopDestination"), 80},
        {QStringLiteral("LoopTime"), 80},
        {QStringLiteral("MIB"), 30},
        {QStringLiteral("Macro"), 50},
        {QStringLiteral("Mode"), 70},
        {QStringLiteral("MovePath"), 80},
        {QStringLiteral("Name"), 150},
        {QStringLiteral("OutDelayTime"), 80},
        {QStringLiteral("OutFadeTime"), 70},
        {QStringLiteral("Part"), 50},
        {QStringLiteral("Path"), 40},
        {QStringLiteral("Preheat"), 60},
        {QStringLiteral("Rate"), 60},
        {QStringLiteral("Snap"), 40},
        {QStringLiteral("Snapshot"), 60},
        {QStringLiteral("Timecode"), 60},
        {QStringLiteral("Trigger"), 60},
        {QStringLiteral("TriggerTime"), 60},
        {QStringLiteral("UpDelayTime"), 70},
        {QStringLiteral("UpTime"), 70},
        {QStringLiteral("Wait"), 60},
    };
    return widths;
}
