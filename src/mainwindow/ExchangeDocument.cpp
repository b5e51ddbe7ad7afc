/*
 * Passes both calls straight to the show window and keeps no state.
 */
#include "mainwindow/ExchangeDocument.h"

#include "mainwindow/windMain.h"

std::shared_ptr<SQLiteDatabase> ExchangeDocument::ShowDB() const { return mWindow.ShowDB(); }

void ExchangeDocument::MakeShowDocumentDirty() { mWindow.MakeShowDocumentDirty(); }
