#include "cues/cntCueView.h"

#include "common/listsheet/ListSheet.h"

#include <QVBoxLayout>

cntCueView::cntCueView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntCueView"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    mListViewCueList = new ListSheet(this);
    mListViewCueList->setObjectName(QStringLiteral("listViewCueList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mListViewCueList);
}
