/*
 * Connects the show import to the window it was started from. The factory fills a host with
 * callbacks, runs the import through it, then decides from the outcome whether the window's cue
 * tracking has to be started again. Window callbacks go through a guarded pointer, because a
 * rebuild or reopen during the import may destroy the window.
 */
#include "app/AppShowImportLinks.h"

#include "app/App.h"
#include "commands/CDocumentPreferences.h"
#include "imports/orv/modORVImport.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"

#include <QPointer>
#include <QVariant>

namespace AppShowImportLinks {

void Install(App& app)
{
    MainWindowDialogs::SetFactory(QStringLiteral("modORVImport.ImportORVDocument"),
                                  [&app](windMain& window, const QVariantList&) {
                                      // Becomes null when the window is destroyed, which is why
                                      // each callback and the code after the import test it before
                                      // use.
                                      QPointer<windMain> w(&window);
                                      bool trackingStopped = false;
                                      modORVImport::ImportHost host;
                                      host.parent = &window;
                                      host.makeContext = [w] { return w ? w->MakeDocContext() : DocContext(); };
                                      // Captures the local flag by reference, so the host must not
                                      // be used after this factory returns. The flag stays false
                                      // if the window is gone or StopShowWorkers answers false,
                                      // and then no restart follows.
                                      host.stopWorkers = [w, &trackingStopped] { trackingStopped = w && w->StopShowWorkers(); };
                                      host.takeLog = [w](ImportLogSink& sink) {
                                          if (w)
                                              w->TakeImportLog(sink);
                                      };
                                      host.logText = [w] { return w ? w->ImportLogText() : QString(); };
                                      host.priorityReverse = [w] {
                                          const CDocumentPreferencesPtr preferences = w ? w->mDocumentPreferences() : nullptr;
                                          // Without a window or preferences the answer is false,
                                          // the normal priority order.
                                          return preferences && preferences->PresetDoc_PriorityReverse;
                                      };
                                      host.keepConsoleData = [w](int64_t format, const QString& controlType) {
                                          if (!w)
                                              return;
                                          w->SetLoadedConsoleDataFormat(format);
                                          w->SetLoadedConsoleControlType(controlType);
                                      };
                                      // Rebuild and reopen go to the application, not the window,
                                      // so they still work once the window is gone.
                                      host.rebuild = [&app] { app.RebuildDocument(false); };
                                      host.reopen = [&app] { app.ReopenDocument(); };
                                      const modORVImport::Outcome outcome = modORVImport::ImportORVDocument(host);
                                      // A failed copy reopens the show; a window that stays (nothing
                                      // reopened, or the file kept out) starts its tracking again where
                                      // the import stopped it.
                                      if (outcome != modORVImport::Outcome::Imported && trackingStopped && w) {
                                          // The tracking database is created before it is built.
                                          w->CreateTrackedCueDataDB();
                                          w->BuildTrackedCueDataDB();
                                      }
                                      // True only for a completed import; every other outcome
                                      // gives the caller false.
                                      return QVariant(outcome == modORVImport::Outcome::Imported);
                                  });
}

} // namespace AppShowImportLinks
