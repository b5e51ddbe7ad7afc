#include "reports/kit/propertylist/PAF_PropertyListCC.h"

#include "platform/FwListBox.h"

PAF_PropertyListCC::PAF_PropertyListCC(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PList"));
    mList = new FwListBox(this);
    mList->setObjectName(QStringLiteral("lbProperties"));
    mList->ColumnCount(2);
    mList->ColumnWidths(QStringLiteral("45%,*"));
}

void PAF_PropertyListCC::Update(const std::optional<PAF_PropertyListKit::ListItems>& rows)
{
    mRows = rows.value_or(PAF_PropertyListKit::ListItems{});
    mList->RemoveAllRows();
    for (const auto& row : mRows)
        mList->AddRow({row.Name, row.Value});
    mList->ScrollPosition(0);
}

void PAF_PropertyListCC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mList->setGeometry(rect());
}
