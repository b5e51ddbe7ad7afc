#include "imports/ma2/thrdImportMA2Forms.h"

#include "imports/ma2/CMA2_Form.h"
#include "db/SQLiteTransaction.h"
#include "imports/ma2/MA2ParseSession.h"

QString thrdImportMA2Forms::ImportingLine(const QString& displayName) const
{
    return QStringLiteral("Importing Form file - ") + displayName;
}

modMA2::ParseStatus thrdImportMA2Forms::Parse(const QString& text) { return modMA2::MA2_ProcessForms(mSession, text); }

void thrdImportMA2Forms::RemoveReplaced()
{
    removeConflicting(QStringLiteral("MA2_Form"), QStringLiteral("Import Forms conflict - Deleting Forms Data"),
                      QStringLiteral("Form Import Error - Deleting conflicted Form. Error : "));
}

int64_t thrdImportMA2Forms::Save()
{
    int64_t count = 0;
    if (mSession.mForms.empty())
        return count;
    SetProgressTextLine2(QStringLiteral("Saving Forms..."));
    SQLiteTransaction transaction(mCtx.db, SQLiteTransaction::RefusedCommit::Keep);
    for (const auto& form : mSession.mForms) {
        if (!form)
            continue;
        form->ChangeDatabase(mCtx.db, QStringLiteral("MA2_Form"));
        if (!saveKindRecord(*form, QStringLiteral("the forms"), QStringLiteral("Form Save Object Error: "), &transaction))
            continue;
        LogText(QStringLiteral("Form : (ID: ") + form->Form_Number + QStringLiteral(") ") + form->Form_Name);
        ++count;
    }
    // A commit the show lost holds none of the rows the count would name.
    if (commitKindTable(transaction, count > 0, QStringLiteral("Form Data Commit Error : "), QStringLiteral("the forms"), count)
        == KeptImportRows::Landed::Lost)
        count = 0;
    return count;
}

QString thrdImportMA2Forms::CountLine(int64_t count) const { return QStringLiteral("Forms Added : ") + QString::number(count); }

void thrdImportMA2Forms::Clear() { mSession.MA2_ClearForms(); }
