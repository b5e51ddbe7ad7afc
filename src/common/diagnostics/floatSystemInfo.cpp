/*
 * Builds a fixed-size window whose timer rewrites three memory labels each second and whose button
 * adds a per-class object count to the text area. The two action handlers read RuntimeInfo and
 * pass the figures to static formatting functions, which touch no widget and so can be called
 * without a window. Labels, timer, button and text area are children of the window and are
 * destroyed with it, which also ends the ticks.
 */
#include "common/diagnostics/floatSystemInfo.h"

#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/runtime/RuntimeInfo.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(left, top, width, 20);
    return l;
}

} // namespace

floatSystemInfo::floatSystemInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("floatSystemInfo"));
    // Closing destroys the window, so a plain pointer kept to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("System Information"));
    WindowFrame::Apply(this, WindowFrame::Kind::Floating, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(316, 516));
    WindowFrame::PlaceStaggered(this);
    constexpr int kCaptionLeft = 20, kCaptionWidth = 120, kValueLeft = 150, kValueWidth = 146;
    label(this, "Label1", QStringLiteral("Physical RAM :"), kCaptionLeft, 14, kCaptionWidth);
    label(this, "Label2", QStringLiteral("Logical RAM :"), kCaptionLeft, 46, kCaptionWidth);
    label(this, "Label3", QStringLiteral("Available RAM :"), kCaptionLeft, 78, kCaptionWidth);
    mPhysical = label(this, "lablPhysicalRAM", QStringLiteral("Untitled"), kValueLeft, 14, kValueWidth);
    // Nothing sets this row: the figure it was meant for has no source.
    mLogical = label(this, "lablLogicalRAM", QStringLiteral("Untitled"), kValueLeft, 46, kValueWidth);
    mAvailable = label(this, "lablAvailableRAM", QStringLiteral("Untitled"), kValueLeft, 78, kValueWidth);
    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("timrRefreshTimer"));
    mTimer->setInterval(1000);
    connect(mTimer, &QTimer::timeout, this, [this] { timrRefreshTimer_Action(); });
    mObjectData = new QPushButton(QStringLiteral("Object Data"), this);
    mObjectData->setObjectName(QStringLiteral("bevlObjectData"));
    mObjectData->setGeometry(20, 150, 100, 22);
    mObjectData->setAutoDefault(false);
    mObjectData->setFocusPolicy(Qt::NoFocus);
    connect(mObjectData, &QPushButton::clicked, this, [this] { bevlObjectData_Action(); });
    mText = new QTextEdit(this);
    mText->setObjectName(QStringLiteral("textObjectData"));
    mText->setGeometry(20, 213, 276, 283);
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setTabChangesFocus(true);
    label(this, "Label4", QStringLiteral("Application RAM :"), kCaptionLeft, 110, kCaptionWidth);
    mApplication = label(this, "lablApplicationRAM", QStringLiteral("Untitled"), kValueLeft, 110, kValueWidth);
    // The first timeout comes a full interval after the start, so the three labels read "Untitled"
    // for the first second.
    mTimer->start();
}

// Two divisions by 1024 turn bytes into megabytes: 1610612736 becomes 1572864, then 1536, shown as
// "1536 MB.".
QString floatSystemInfo::MemoryFigureText(double bytes)
{
    return fw::Format(bytes / 1024.0 / 1024.0, QStringLiteral("0")) + QStringLiteral(" MB.");
}

void floatSystemInfo::timrRefreshTimer_Action()
{
    const RuntimeInfo& info = RuntimeInfo::instance();
    mPhysical->setText(MemoryFigureText(info.PhysicalRAM()));
    mAvailable->setText(MemoryFigureText(info.AvailableRAM()));
    mApplication->setText(MemoryFigureText(double(info.BytesInUse())));
}

// Tallies the names, then sorts text entries that begin with the count. For B, A, B the tally is
// A=1 and B=2, the entries are "000001:A" and "000002:B", and the report ends with "000001 A" and
// "000002 B". An empty list gives only the header lines, with a count of 0.
QString floatSystemInfo::ObjectReport(const QStringList& classNames, uint64_t bytesInUse)
{
    QString report = QStringLiteral("Object Count: ") + QString::number(classNames.size()) + kLineEnd
                     + QStringLiteral("Memory Used: ") + fw::Format(double(bytesInUse), QStringLiteral("#,")) + kLineEnd
                     + kLineEnd;
    QMap<QString, int64_t> tally;
    for (const QString& name : classNames)
        ++tally[name];
    // The leading zeros make text order agree with number order; unpadded, "10:A" would sort
    // before "9:B".
    QStringList entries;
    for (auto it = tally.cbegin(); it != tally.cend(); ++it)
        entries << fw::Format(double(it.value()), QStringLiteral("000000")) + QLatin1Char(':') + it.key();
    // Text order: with six-digit counts, the fewest first, then by name.
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : std::as_const(entries)) {
        // The count holds no colon; a class name may ("Ns::Class").
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        // Only the first colon is replaced, so "000002:Ns::Class" becomes "000002 Ns::Class".
        report += entry.left(colon) + QLatin1Char(' ') + entry.mid(colon + 1) + kLineEnd;
    }
    return report;
}

void floatSystemInfo::bevlObjectData_Action()
{
    const RuntimeInfo& info = RuntimeInfo::instance();
    const QStringList names = info.LiveObjectClassNames();
    const QString report = ObjectReport(names, info.BytesInUse());
    // A separate cursor inserts at the end wherever the user's caret stands, so earlier reports
    // stay and the new one follows them.
    QTextCursor cursor(mText->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(report);
}
