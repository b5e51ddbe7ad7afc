/*
 * Offers sequence IDs in a popup and leaves the answer in two places: ShowDialog returns whether
 * OK was clicked, and the chosen ID goes to modReportOptions. The constructor without a list
 * fetches the IDs from the current document and delegates to the one that builds the window.
 */
#include "reports/dlogReportOptions_CueMoves.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "common/modMessages.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/modReportOptions.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QStringList currentShowSequences()
{
    const IConsoleDataViewDocument* document = IConsoleDataViewDocument::Current();
    // Without a current document the popup is empty, and OK then stores an empty ID.
    return document ? document->ConsoleDataSequences() : QStringList();
}

} // namespace

dlogReportOptions_CueMoves::dlogReportOptions_CueMoves(QWidget* parent)
    : dlogReportOptions_CueMoves(currentShowSequences(), parent)
{}

dlogReportOptions_CueMoves::dlogReportOptions_CueMoves(const QStringList& sequenceIDs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReportOptions_CueMoves"));
    setWindowTitle(QStringLiteral("Cue Moves Report Options"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(389, 87));

    Label1 = new QLabel(QStringLiteral("Cue List/Sequence :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 20, 132, 20);

    popmSequence = new QComboBox(this);
    popmSequence->setObjectName(QStringLiteral("popmSequence"));
    popmSequence->setGeometry(164, 19, 205, 20);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    pushOK->setGeometry(289, 52, 80, 20);

    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(197, 52, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    setTabOrder(popmSequence, pushOK);
    setTabOrder(pushOK, pushCancel);
    connect(pushOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    Event_Open(sequenceIDs);
}

void dlogReportOptions_CueMoves::Event_Open(const QStringList& sequenceIDs)
{
    modMessages::SwapButtonPositions(pushOK, pushCancel);
    popmSequence->clear();
    popmSequence->addItems(sequenceIDs);
    // A combo box chooses its first row as it is filled; the dialog chooses none.
    popmSequence->setCurrentIndex(-1);
}

bool dlogReportOptions_CueMoves::ShowDialog()
{
    ModalWorkGuard hold;
    // Qt keeps override cursors on a stack, so this push needs exactly one restore after exec;
    // otherwise the arrow would stay in force for the whole application.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    QGuiApplication::restoreOverrideCursor();
    return mClickedOK;
}

void dlogReportOptions_CueMoves::SetOptions()
{
    // With no row chosen, an empty ID replaces the one from an earlier run, so an old choice never
    // survives an OK.
    modReportOptions::mCueMovesSequenceID = popmSequence->currentIndex() < 0 ? QString() : popmSequence->currentText();
}

void dlogReportOptions_CueMoves::pushOK_Action()
{
    mClickedOK = true;
    // Stored before the dialog closes, so the caller finds the new ID as soon as ShowDialog
    // returns.
    SetOptions();
    accept();
}

void dlogReportOptions_CueMoves::pushCancel_Action()
{
    // Clears a true left by an earlier run of the same object.
    mClickedOK = false;
    reject();
}
