/*
 * Builds a small frameless notice and hands out one shared instance, which the caller has to show
 * itself.
 */
#include "common/windRebuildingShowDocument.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

windRebuildingShowDocument* windRebuildingShowDocument::ImplicitInstance()
{
    static QPointer<windRebuildingShowDocument> instance;
    // Closing deletes the window and the QPointer then turns null, so the next call makes a new
    // one instead of returning a dangling pointer.
    if (!instance)
        instance = new windRebuildingShowDocument();
    return instance;
}

windRebuildingShowDocument::windRebuildingShowDocument() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("windRebuildingShowDocument"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rebuilding Show Document"));
    auto* text = new QLabel(QStringLiteral("Rebuilding Show Document\nThis may take a few moments."), this);
    text->setObjectName(QStringLiteral("StaticText1"));
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    resize(360, 100);
}
