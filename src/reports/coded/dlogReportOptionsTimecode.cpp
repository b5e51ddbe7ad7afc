#include "reports/coded/dlogReportOptionsTimecode.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/Dictionary.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "reports/reportdb/ORV_ReportDB.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kOnlyCuesOption = QStringLiteral("timecode_option_report_only_cues");
}

dlogReportOptionsTimecode::dlogReportOptionsTimecode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReportOptionsTimecode"));
    setWindowTitle(QStringLiteral("Timecode Report Options"));
    // Modal within the show window.
    WindowFrame::Apply(this, WindowFrame::Kind::Modal, WindowFrame::NoBoxes, WindowFrame::Within::Parent);
    WindowFrame::Fixed(this, QSize(256, 220));

    mTitle = new QLabel(QStringLiteral("Timecode Report Options"), this);
    mTitle->setObjectName(QStringLiteral("lablTitle"));
    mTitle->setGeometry(20, 20, 216, 20);
    mTitle->setAlignment(Qt::AlignCenter);

    mGroup = new QGroupBox(QStringLiteral("Event Reporting"), this);
    mGroup->setObjectName(QStringLiteral("grpbEventReporting"));
    mGroup->setGeometry(20, 52, 216, 116);
    // The radio buttons stand in window coordinates; inside the group box
    // they are placed relative to it.
    mAllEvents = new QRadioButton(QStringLiteral("Report All Events"), mGroup);
    mAllEvents->setObjectName(QStringLiteral("radoAllEvents"));
    mAllEvents->setGeometry(40 - 20, 88 - 52, 154, 20);
    mAllEvents->setChecked(true);
    mOnlyCueEvents = new QRadioButton(QStringLiteral("Report Only Cue Events"), mGroup);
    mOnlyCueEvents->setObjectName(QStringLiteral("radoOnlyCueEvents"));
    mOnlyCueEvents->setGeometry(40 - 20, 120 - 52, 181, 20);

    mOK = new QPushButton(QStringLiteral("OK"), this);
    mOK->setObjectName(QStringLiteral("pushOK"));
    mOK->setGeometry(156, 180, 80, 20);
    // Without a cancel button Escape closes nothing: OK is the way out.
    DialogKeys::Set(this, mOK, nullptr);
    connect(mOK, &QPushButton::clicked, this, [this] { pushOK_Action(); });

    setTabOrder(mAllEvents, mOnlyCueEvents);
    setTabOrder(mOnlyCueEvents, mOK);
}

void dlogReportOptionsTimecode::ShowDialog(Dictionary* options)
{
    mDictOptions = options;
    ModalWorkGuard hold;
    exec();
}

void dlogReportOptionsTimecode::pushOK_Action()
{
    if (mOnlyCueEvents->isChecked() && mDictOptions)
        mDictOptions->SetValue(kOnlyCuesOption, true);
    accept();
}

void dlogReportOptionsTimecode::AskForTemplateLoad(Dictionary& options)
{
    // Over the show window whichever window loads the template, also when the template
    // chooser has just closed and no window is active.
    dlogReportOptionsTimecode dialog(DialogOwner::MainWindow());
    dialog.ShowDialog(&options);
}

void InstallCodedReportDialogs() { ORV_ReportDB::SetTimecodeOptionsAsker(&dlogReportOptionsTimecode::AskForTemplateLoad); }
