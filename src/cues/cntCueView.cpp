#include "cues/cntCueView.h"

cntCueView::cntCueView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueView"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}
