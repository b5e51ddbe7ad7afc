#pragma once

#include "reports/kit/layout/PrintBand.h"

#include <QPlainTextEdit>
#include <QString>
#include <memory>

class DBWrapper;

// The editor of band scripts and long property texts. Its context menu
// follows EditorType ("Script", a data source's connection kind, or empty)
// and offers the report's fields and bands from oDBWrapper and aroBand.
class ScriptArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ScriptArea(QWidget* parent = nullptr);

    QString EditorType;
    std::shared_ptr<DBWrapper> oDBWrapper;
    PAF_PrintKit::BandList aroBand;
};
