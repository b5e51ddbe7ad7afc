#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/document/RKT_Doriza.h"
#include "reports/kit/engine/GroupItemPF.h"
#include "reports/kit/layout/PrintBand.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AggregateRKT;
class DataArrayRKT;
class IReportThread;
class RecordSetRKT;
class ScriptMaster;

namespace PAF_DatabaseKit {
class DBWrapper;
class QueryCondition;
} // namespace PAF_DatabaseKit

namespace PAF_PrintKit {
class PrintItem;
class PrintText;
} // namespace PAF_PrintKit

// The report engine: turns a report template (one JSON object) and its data
// (a report database's query, or an in-memory data array) into the pages of
// a finished report. One engine object serves one report run.
//
// The preview makes it on the main thread with the data source and the
// template and may ask ReportCanRun and HasDynamicVariables; one CreateReport
// then runs on the report thread. A run works only on what it was handed (the
// template, the data source the preview copied for it, the thread) and on
// its own state: it reads no window, no open show and no program-wide style.
// It takes no lock; the thread's UpdateUI carries its messages ("msg"
// progress, "error" texts) to the main thread, and its checkpoints (each
// record, row and page, and each step of a band script) end the run with
// ReportRunCancelled once the thread is asked to stop.
//
// Failures are raised, not returned: any failure inside a run ends it and
// reaches the report thread's run handler. Errors that do not stop a run
// (band-script compiler errors, the band walk's error text) are sent as
// "error" messages after the pages are made; a failed query, a filter with
// unbalanced brackets and a page without size end the run with one "error"
// message and no pages.
//
// The steps of a run are protected members, so each can be tested on its own
// through a subclass.
class ReportRKT {
public:
    using PageList = std::vector<RKT_Doriza::PagePtr>;
    using AggregateList = std::vector<std::shared_ptr<AggregateRKT>>;

    // Keeps both, reads the template's visible bands and, when the data source
    // holds no filter condition yet, the template's "WhereConditions" into it.
    // A data source of none (a report without a database) loads the bands only.
    ReportRKT(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource, const QJsonObject& reportTemplate);
    virtual ~ReportRKT();
    ReportRKT(const ReportRKT&) = delete;
    ReportRKT& operator=(const ReportRKT&) = delete;

    // The run over a data array: none when the array holds no record, else
    // the pages. A null array raises NilObjectException.
    virtual std::optional<PageList> CreateReport(const std::shared_ptr<DataArrayRKT>& data, IReportThread* thread);
    // The run over a database: the data source's description from the
    // template (else its own schema), its constants, the query from the bands
    // and conditions, then the pages. A null data source raises NilObjectException.
    virtual PageList CreateReport(const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& dataSource, IReportThread* thread);
    // The date by a format name (letter case ignored): "SQL_Date",
    // "SQL_Time", "SQL_Timestamp", or a date style and a time style of the
    // user's locale ("D_ShortNone", "TS_LongMedium", "T_NoneShort" ...);
    // "" for any other name. No date raises NilObjectException.
    virtual QString DateFormatLocale(const QString& format, const std::optional<QDateTime>& date) const;
    virtual double GetPageHeight() const { return dPageHeightPt; }
    virtual double GetPageWidth() const { return dPageWidthPt; }
    // Whether the data source's conditions hold a run-time one; no data source
    // raises NilObjectException.
    virtual bool HasDynamicVariables() const;
    // Whether a Body or Break band holds a field item.
    virtual bool ReportCanRun() const;

    std::shared_ptr<PAF_DatabaseKit::DBWrapper> oDBWrapper;
    // The row made from the report footer band after the walk.
    GroupItemPFPtr oReportFooterGroup;
    QJsonObject oReportJSON;

protected:
    using BandPtr = std::shared_ptr<PAF_PrintKit::PrintBand>;
    using StyleTable = QHash<QString, RKT_Doriza::StyleSetPtr>; // folded style name -> style

    // One record as rows and items read it: a dictionary (none: no record) or
    // the query's record set on its current record.
    struct Record {
        const Dictionary* dict = nullptr;
        const RecordSetRKT* set = nullptr;
        bool Present() const { return dict || set; }
        // The value under the name: a dictionary without the key raises
        // KeyNotFoundException, a record set without the column NilObjectException.
        QVariant Value(const QString& name) const;
        // Every field of the record under its name; empty without a record.
        Dictionary Values() const;
    };
    // The data the band walk goes through: a data array or the record set.
    class WalkData;
    class ArrayWalk;
    class QueryWalk;

    // Bands.
    PAF_PrintKit::BandList AllBands() const;
    void ClearBandReferences();

    // Template loading and run set-up.
    void Reset();
    void LoadReportBands(const QJsonValue& bands);
    void LoadReportWhereConditions(const QJsonValue& conditions);
    void ExtractBandInfo(const QJsonArray& bands);
    void LoadReportLayout(const QJsonValue& layout);
    void ScrubSQLArray(QStringList& lines, const PAF_DatabaseKit::QueryCondition& condition) const;
    QString GetQueryParameters() const;
    void SetupDorizaStyles(const QJsonArray& styles);

    // Aggregates.
    void SetupReportHeaderFooterAggregates();
    void SetupAggregatesDictionary(const PAF_PrintKit::PrintBand& band, QHash<QString, AggregateList>& aggregates);
    void ProcessReportHeaderFooterAggregates(const GroupItemPF& row);
    void ProcessGroupAggregates(const GroupItemPF& row, QHash<QString, AggregateList>& aggregates);
    static void ProcessAggregate(const QVariant& value, AggregateRKT& aggregate);
    static void ReplaceAggregateData(GroupItemPF& row, const AggregateList& aggregates);
    std::shared_ptr<AggregateRKT> GetHeaderFooterAggregate(const RKT_Doriza::Item& item) const;

    // The band walk: one call from a band position; the next position, or -1.
    int64_t CreateRows(DataArrayRKT& data, int64_t bandIndex, QHash<QString, AggregateList>& aggregates);
    int64_t CreateRows(RecordSetRKT& records, int64_t bandIndex, QHash<QString, AggregateList>& aggregates);
    void FindTrailersToSkip();

    // Rows and items.
    GroupItemPFPtr CreateRow(const Dictionary* record, BandPtr band, bool evenRow);
    GroupItemPFPtr CreateRow(const RecordSetRKT& records, BandPtr band, bool evenRow);
    RKT_Doriza::ItemList CreateItems(const PAF_PrintKit::PrintItem& item, const PAF_PrintKit::PrintBand& band);
    RKT_Doriza::ItemList CreateItems(const PAF_PrintKit::PrintItem& item, const PAF_PrintKit::PrintBand& band,
                                     const Dictionary* record);
    RKT_Doriza::ItemList CreateItems(const PAF_PrintKit::PrintItem& item, const PAF_PrintKit::PrintBand& band,
                                     const RecordSetRKT& records);
    void ProcessTextBorderItems(const PAF_PrintKit::PrintText& item, RKT_Doriza::ItemList& items) const;
    BandPtr ProcessBandScript(const Dictionary* record, BandPtr band);
    BandPtr ProcessBandScript(const RecordSetRKT& records, BandPtr band);
    // The picture of a record value by the data source's kind; a null picture
    // for none. `box` is the item's size in points, at which a large picture is kept.
    FwPicture DBFieldToPicture(const QVariant& value, double boxWidth = 0, double boxHeight = 0) const;
    void UpdateUI(const QString& key, const QString& value) const;

    // Pages.
    void ApplyRowsToPage();
    RKT_Doriza::PagePtr CreateNewPage(double& position, double& bottomLimit, int64_t rowIndex, bool first);
    void AppendPageFooter(const RKT_Doriza::PagePtr& page, int64_t rowIndex);
    GroupItemPFPtr CreatePageFooter(int64_t rowIndex);
    void ApplyRowColoring(GroupItemPF& row) const;
    double RepeatEachPage(const RKT_Doriza::PagePtr& page, int64_t bandLimit, int64_t start,
                          const std::map<int64_t, GroupItemPFPtr>& table) const;
    void ProcessHeadersFooters();

    // Ends the run with ReportRunCancelled when the thread is asked to stop.
    void Checkpoint() const;

    // The state of one run.
    PAF_PrintKit::BandList aroBands;
    PageList aroPage;
    AggregateList aroReportHeaderFooterAggregates;
    std::vector<GroupItemPFPtr> aroRows;
    QStringList arsScriptError;
    double dBottomMarginPt = 0;
    QHash<QString, AggregateList> dictAggregates;
    std::map<int64_t, int64_t> dictCounter;
    std::map<int64_t, int64_t> dictEvenOddCounter;
    // The report constants; none in a data-array run.
    std::shared_ptr<Dictionary> dictMetadata;
    // None until SetupDorizaStyles.
    std::shared_ptr<StyleTable> dictDorizaStyles;
    std::map<int64_t, QString> dictSkipTrailingBand;
    double dLeftMarginPt = 0;
    double dPageHeightPt = 0;
    double dPageWidthPt = 0;
    double dRightMarginPt = 0;
    double dTopMarginPt = 0;
    QDateTime dtReport;
    int64_t iHighestBreak = -1;
    int64_t iLastGroupChange = 0;
    bool mbGroupHadNoData = false;
    IReportThread* moReportThread = nullptr;
    BandPtr oPageFooter;
    BandPtr oPageHeader;
    BandPtr oReportFooter;
    BandPtr oReportHeader;
    GroupItemPFPtr oReportHeaderRow;
    std::shared_ptr<ScriptMaster> oScriptRunner;
    QString sLastError;

private:
    // One open group of the walk: its field's value and the position of the
    // Break band that opened it.
    struct GroupValue {
        QString field;
        QVariant value;
        int64_t position = 0;
    };

    int64_t createRows(WalkData& data, int64_t bandIndex, QHash<QString, AggregateList>& aggregates);
    int64_t groupChange(WalkData& data) const;
    GroupItemPFPtr createRow(const Record& record, BandPtr band, bool evenRow);
    RKT_Doriza::ItemList createBoundItems(const PAF_PrintKit::PrintItem& item, const PAF_PrintKit::PrintBand& band,
                                          const Record& record);
    BandPtr processBandScript(const Record& record, BandPtr band);
    RKT_Doriza::StyleSetPtr defaultStyle() const;
    const Dictionary* recordAt(int64_t rowIndex) const;
    double printableWidth() const { return dPageWidthPt - dLeftMarginPt - dRightMarginPt; }
    bool shown(const BandPtr& band) const { return band && band->Visible; }
    // Ends the run before the walk with one "error" message; answers the empty page list.
    PageList endRun(const QString& error);
    // The query of a database run; raises what building it raises.
    QString buildQuery();
    QHash<QString, QSize> pictureColumns() const;
    void walk(WalkData& data);
    void finishRun();

    // The run's open groups, in the order their fields were first stored.
    std::vector<GroupValue> mGroupValues;
    // The latest Break row of each group field (folded), none when it was dropped.
    QHash<QString, GroupItemPFPtr> mBreakRows;
    // Records the walk has consumed, and how many passes in a row consumed none.
    int64_t mConsumed = 0;
    int64_t mConsumedAtPassStart = 0;
    int64_t mIdlePasses = 0;
};
