#include "reports/parameters/itrDynamicRows.h"

#include "platform/graphics/QPainterGraphics.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/strings/mStrings.h"

#include <QLabel>
#include <QPainter>

namespace {
const QColor kErrorFill(0xFF, 0xA2, 0xA1);
}

itrDynamicRows::itrDynamicRows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Transparent: what lies behind the row shows through unless it is in error.
    setAutoFillBackground(false);
}

bool itrDynamicRows::Validate()
{
    bError(false);
    return true;
}

void itrDynamicRows::bOddRow(bool value)
{
    mbOddRow = value;
    update();
}

void itrDynamicRows::Event_Paint(FwGraphics& g)
{
    if (!bError())
        return;
    g.ForeColor(kErrorFill);
    g.FillRect(0, 0, g.Width(), g.Height());
}

QString itrDynamicRows::DataTypeOf(const PAF_DatabaseKit::QueryCondition& condition)
{
    return condition.Type.section(QLatin1Char('|'), 1, 1);
}

void itrDynamicRows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterGraphics g(painter, font());
    Event_Paint(g);
}

void itrDynamicRows::ShowValidationError(const QString& explanation)
{
    ShowMessageBox(mStrings::Validation_Error(), explanation, nullptr);
    // Where the box stood the rows beneath are drawn again, which shows the
    // error marks as they now are. Qt puts its stored picture of the window back
    // instead of drawing them, so the marks are asked for here.
    if (QWidget* top = window())
        top->update();
}

void itrDynamicRows::resizeEvent(QResizeEvent* event)
{
    for (const auto& [child, rightMargin] : mAnchored)
        child->resize(width() - child->x() - rightMargin, child->height());
    QWidget::resizeEvent(event);
}

void itrDynamicRows::AnchorRight(QWidget* child) { mAnchored.emplace_back(child, width() - child->x() - child->width()); }

QLabel* itrDynamicRows::MakeLabel(const char* name, const QRect& place, bool bold)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}
