/*
 * Gives the engine tests their common parts: small builders for templates and data, a recording
 * report thread, and a subclass that opens the engine's inner state. A test typically joins Field
 * and Text items into a Band, puts bands into a Template, runs a Report over an Array and compares
 * Describe of its rows with plain strings. The builders set working defaults, and their last
 * argument or With replaces single keys, so a test states just what matters to it.
 */
#pragma once

#include "platform/text/Dictionary.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/IReportThread.h"
#include "reports/kit/engine/ReportRKT.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <atomic>
#include <gtest/gtest.h>

namespace enginetest {

// The report thread of a run driven on the test's own thread: keeps every
// update as "key: value", and can be told to stop.
class RecordingThread : public IReportThread {
public:
    // An update with several keys becomes several entries, in the order in which Keys() gives
    // them.
    void UpdateUI(const Dictionary& update) override
    {
        for (const QString& key : update.Keys())
            updates << key + ": " + update.Value(key).toString();
    }
    bool StopRequested() const override { return stop.load(); }

    // Matches the whole key together with its separator and cuts off exactly that much. For key
    // "error", the entry "error: Script Error: Body" gives "Script Error: Body", with later colons
    // left alone.
    QStringList Messages(const QString& key) const
    {
        QStringList found;
        for (const QString& u : updates)
            if (u.startsWith(key + ": "))
                found << u.mid(key.size() + 2);
        return found;
    }

    QStringList updates;
    // Atomic because a stop may be set from another thread while the run polls it.
    std::atomic<bool> stop{false};
};

// The engine with the steps and state of a run within reach.
class Report : public ReportRKT {
public:
    using ReportRKT::AllBands;
    using ReportRKT::aroBands;
    using ReportRKT::aroPage;
    using ReportRKT::aroReportHeaderFooterAggregates;
    using ReportRKT::aroRows;
    using ReportRKT::arsScriptError;
    using ReportRKT::ClearBandReferences;
    using ReportRKT::CreateItems;
    using ReportRKT::CreateRow;
    using ReportRKT::DBFieldToPicture;
    using ReportRKT::dBottomMarginPt;
    using ReportRKT::dictDorizaStyles;
    using ReportRKT::dictMetadata;
    using ReportRKT::dLeftMarginPt;
    using ReportRKT::dPageHeightPt;
    using ReportRKT::dPageWidthPt;
    using ReportRKT::dRightMarginPt;
    using ReportRKT::dTopMarginPt;
    using ReportRKT::ExtractBandInfo;
    using ReportRKT::GetQueryParameters;
    using ReportRKT::iHighestBreak;
    using ReportRKT::LoadReportLayout;
    using ReportRKT::oPageFooter;
    using ReportRKT::oPageHeader;
    using ReportRKT::oReportFooter;
    using ReportRKT::oReportHeader;
    using ReportRKT::ProcessAggregate;
    using ReportRKT::ProcessTextBorderItems;
    using ReportRKT::ReportRKT;
    using ReportRKT::Reset;
    using ReportRKT::ScrubSQLArray;
    using ReportRKT::SetupDorizaStyles;
    using ReportRKT::sLastError;
};

// --- Template parts ---

inline QJsonObject Field(const QString& uid, const QString& name, double left = 0, double top = 0, double width = 100,
                         double height = 20)
{
    // Alias and data both repeat the field name. A field that never gets a value therefore shows
    // its name, which is how a test recognises one that stayed unfilled.
    return {{"type", "field"}, {"uid", uid},   {"FieldName", name},
            {"Alias", name},   {"data", name}, {"position", QJsonArray{left, top, width, height}}};
}

inline QJsonObject Text(const QString& uid, const QString& data, double left = 0, double top = 0, double width = 100,
                        double height = 20)
{
    return {{"type", "text"}, {"uid", uid}, {"data", data}, {"position", QJsonArray{left, top, width, height}}};
}

// The object is taken by value, so the caller's stays unchanged. A key present in both takes the
// value from more, and the match is exact in case, as JSON keys are.
inline QJsonObject With(QJsonObject object, const QJsonObject& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

inline QJsonObject Band(const QString& type, double top, const QJsonArray& items, const QJsonObject& more = {})
{
    // The index is the top cut to a whole number, so bands placed at different whole tops get
    // different indexes. Giving "height" or "index" in more replaces the default.
    QJsonObject band{{"type", type}, {"top", top}, {"height", 20}, {"index", int(top)}, {"Items", items}};
    return With(band, more);
}

inline QJsonObject Template(const QJsonArray& bands, const QJsonObject& more = {})
{
    // The margins leave 612 - 72 = 540 by 792 - 72 = 720 for the content. Keys in more replace
    // whole entries: a new PageLayout must list its sizes and margins again.
    QJsonObject t{{"Bands", bands},
                  {"PageLayout", QJsonObject{{"PageWidth", 612},
                                             {"PageHeight", 792},
                                             {"PageLeftMargin", 36},
                                             {"PageRightMargin", 36},
                                             {"PageTopMargin", 36},
                                             {"PageBottomMargin", 36}}},
                  {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}}}},
                  {"DorizaVersion", "2.0.9"}};
    return With(t, more);
}

// --- Data ---

inline std::shared_ptr<Dictionary> Row(const QStringList& keys, const QVariantList& values)
{
    auto row = std::make_shared<Dictionary>();
    // The keys set the length: a missing value is stored as an invalid QVariant, and surplus
    // values are ignored.
    for (qsizetype i = 0; i < keys.size(); ++i)
        row->SetValue(keys[i], values.value(i));
    return row;
}

// The row list is made here and held by the returned array alone, so no test shares it by
// accident. The array starts at its first record if there is one.
inline std::shared_ptr<DataArrayRKT> Array(const QStringList& keys, const QList<QVariantList>& rows)
{
    auto all = std::make_shared<DataArrayRKT::Rows>();
    for (const QVariantList& values : rows)
        all->push_back(Row(keys, values));
    return std::make_shared<DataArrayRKT>(all);
}

// --- Reading the result ---

// A row as "<type> <texts, '|' between>": the texts of its own text items.
inline QString Describe(const GroupItemPF& row)
{
    QStringList texts;
    for (const auto& item : row.Items())
        if (const auto text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(item))
            texts << text->Text();
    // A row without text items gives the bare type with no blank after it, for example "Body"
    // instead of "Body 1".
    return row.GroupType + (texts.isEmpty() ? QString() : " " + texts.join("|"));
}

inline QStringList Describe(const std::vector<GroupItemPFPtr>& rows)
{
    QStringList all;
    for (const auto& row : rows)
        all << Describe(*row);
    return all;
}

// The rows placed on a page, in order.
inline std::vector<GroupItemPFPtr> RowsOf(const RKT_Doriza::PagePtr& page)
{
    std::vector<GroupItemPFPtr> rows;
    // A page also holds items that are not rows; the cast passes over them and keeps the page's
    // order.
    for (const auto& item : page->Items())
        if (auto row = std::dynamic_pointer_cast<GroupItemPF>(item))
            rows.push_back(row);
    return rows;
}

// Pins the locale a test formats in, and restores the one before.
class ScopedLocale {
public:
    // The old default is saved in the initialiser, before the body replaces it. The default locale
    // is global to the process, so the object must live as long as the formatting it is meant for.
    explicit ScopedLocale(const char* name) : mOld(QLocale()) { QLocale::setDefault(QLocale(QLatin1String(name))); }
    // Nested scopes end in reverse order, so each one puts back the locale it found.
    ~ScopedLocale() { QLocale::setDefault(mOld); }

private:
    QLocale mOld;
};

} // namespace enginetest
