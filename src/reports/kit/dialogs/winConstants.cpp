#include "reports/kit/dialogs/winConstants.h"

#include "reports/kit/ReportKitDialogs.h"

#include <QVariant>

namespace winConstants {

std::shared_ptr<Dictionary> Display(const std::shared_ptr<Dictionary>& constants, QWidget* parent)
{
    const QVariant answer = ReportKitDialogs::Open(QStringLiteral("winConstants"), parent, {QVariant::fromValue(constants)});
    if (answer.metaType() != QMetaType::fromType<std::shared_ptr<Dictionary>>())
        return nullptr;
    return answer.value<std::shared_ptr<Dictionary>>();
}

} // namespace winConstants
