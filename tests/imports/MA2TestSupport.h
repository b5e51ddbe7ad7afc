#pragma once

#include "ShowFixture.h"

#include "imports/ma2/MA2ParseSession.h"

#include <QStringList>
#include <vector>

// What a grandMA2 parse reported: progress values and log lines in order.
class FakeMA2Progress : public modMA2::IMA2ProgressTarget {
public:
    void SetProgressMaximum(int64_t maximum) override { maxima.push_back(maximum); }
    void SetProgressValue(int64_t value) override { values.push_back(value); }
    void LogText(const QString& text, bool isError) override
    {
        lines << text;
        if (isError)
            errors << text;
    }
    std::vector<int64_t> maxima, values;
    QStringList lines, errors;
};

// A show with a parse session on it, started as an import run starts it.
class MA2ParseTest : public ImportShowTest {
protected:
    FakeMA2Progress progress;
    std::unique_ptr<modMA2::MA2ParseSession> session;

    void SetUp() override
    {
        ImportShowTest::SetUp();
        session = std::make_unique<modMA2::MA2ParseSession>(show, &progress, std::make_shared<modMA2::ProductionInfoWriter>(ctx));
        session->MA2_ModuleInitilse(&progress);
    }
    // A console fixture type of that index with those parameter names, patched on the pairs.
    void addFixtureType(int64_t index, const QString& name, const QString& mode, const QStringList& parameters,
                        const std::vector<std::pair<int64_t, int64_t>>& patch = {})
    {
        sql(QStringLiteral("INSERT INTO FixtureTypes (UUID, FixtureTypeIndex, FixtureTypeName, FixtureTypeMode, "
                           "NumParameters, ParameterNames) VALUES ('FT%1', %1, '%2', '%3', %4, '%5')")
                .arg(index)
                .arg(name, mode)
                .arg(parameters.size())
                .arg(parameters.join(QLatin1Char('\t'))));
        for (const auto& [channel, fixture] : patch)
            sql(QStringLiteral("INSERT INTO Patch (Channel, Fixture, FixtureTypeID, UUID) VALUES (%1, %2, %3, 'P%1_%2')")
                    .arg(channel)
                    .arg(fixture)
                    .arg(index));
    }
    QString productionFileName()
    {
        const QStringList r = rows(QStringLiteral("SELECT ProductionImportFileName FROM ProductionInfo"));
        return r.isEmpty() ? QStringLiteral("<none>") : r.first();
    }
};
