/*
 * Takes a test from XML text to a finished import. The text is written to a file, a first pass
 * analyses it, and its result fills the context with which the second pass reads the same file.
 * Both threads are waited for, so the show can be queried as soon as a helper returns.
 */
#pragma once

#include "imports/ShowFixture.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"

#include <memory>

// A temporary show, an export written by the test, and the two passes of the
// streaming import run to their end on their own threads.
class Vx76StreamTest : public ImportShowTest {
protected:
    static QByteArray document(const QByteArray& body, const QByteArray& controlType = "Intensity")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vx76 version=\"6.1\" build=\"77\" format=\"2\" control_type=\""
               + controlType + "\">\n" + body + "\n</vx76>\n";
    }
    static Vx76ImportOptions everything(const QStringList& stacks = {})
    {
        Vx76ImportOptions o;
        // ReplaceData is left at its default, so a test of Replace sets it on the returned
        // options.
        o.ImportPatch = o.ImportPresets = o.ImportBeams = o.ImportColors = o.ImportCueData = o.ImportGroups = true;
        o.DialogConfirmed = true;
        o.StackNumberArray = stacks;
        return o;
    }
    Vx76AnalysisResult analyse(const QString& path)
    {
        thrdXMLAnalysis analysis;
        analysis.ProcessFile(path);
        analysis.Wait();
        return analysis.Result();
    }
    // The run's context as the command builds it from the analysis.
    Vx76ImportContext runContext(const Vx76AnalysisResult& analysis)
    {
        Vx76ImportContext run;
        // What a test puts into ctx, such as a fresh log, has to be there before this call.
        run.doc = ctx;
        run.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
        run.controlType = analysis.ControlType();
        run.channelDeviceTypes = analysis.ChannelDeviceTypes;
        return run;
    }
    std::unique_ptr<thrdVx76XMLReader> import(const QString& path, const Vx76ImportOptions& options,
                                              thrdVx76XMLReader::WriterFactory factory = {})
    {
        auto thread = std::make_unique<thrdVx76XMLReader>(runContext(analyse(path)), std::move(factory));
        thread->ProcessFile(path, options);
        thread->Wait();
        // ASSERT_ macros need a function returning void, so an unfinished run is only recorded
        // here and the thread still handed back.
        EXPECT_TRUE(thread->ThreadFinished());
        return thread;
    }
    std::unique_ptr<thrdVx76XMLReader> importXml(const QByteArray& xml, const Vx76ImportOptions& options)
    {
        return import(writeFile(QStringLiteral("show.xml"), xml), options);
    }
    QString one(const QString& sqlText)
    {
        const QStringList r = rows(sqlText);
        // No row gives "<0 rows>", so a failed comparison shows the count.
        return r.size() == 1 ? r.front() : QStringLiteral("<%1 rows>").arg(r.size());
    }
    // The console data tables an import replaces.
    QStringList consoleData()
    {
        QStringList out;
        // Sorting by UUID fixes the row order, so texts taken before and after a run can be
        // compared directly.
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            out << QString::fromLatin1(table) + ":"
                       + rows(QStringLiteral("SELECT * FROM ") + QLatin1String(table) + " ORDER BY UUID").join(";");
        return out;
    }
};
