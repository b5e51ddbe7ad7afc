/*
 * Pins down the array data source that a report can read in place of a database. Its state is a
 * position plus a row list shared with the caller, and the tests move the position past both ends,
 * replace and shrink the list, and watch what reading does at each place. Field values are handed
 * out as detached copies. The last test covers the typed readings of a single value.
 */
#include "EngineFixture.h"

#include "platform/runtime/OrvException.h"

using namespace enginetest;

TEST(DataArrayTest, ThePositionDecidesBofEofAndTheCurrentRecord)
{
    // Made without rows, the array stands before the first record, and the first Append also makes
    // the new row the current one.
    DataArrayRKT empty;
    EXPECT_TRUE(empty.BOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_EQ(empty.RecordCount(), 0u);
    EXPECT_FALSE(empty.CurrentRecord());
    empty.Append(Row({"A"}, {1}));
    EXPECT_FALSE(empty.BOF());
    EXPECT_FALSE(empty.IsEOF());
    EXPECT_EQ(empty.CurrentRecord()->Value("a").toInt(), 1);

    // Given an empty list, it stands at position 0 instead, which is the end but not the
    // beginning.
    DataArrayRKT fromNone(std::make_shared<DataArrayRKT::Rows>());
    EXPECT_FALSE(fromNone.BOF());
    EXPECT_TRUE(fromNone.IsEOF());
    // The last position of an empty list is 0 - 1 = -1, so the array is now at its beginning and
    // its end at once.
    fromNone.MoveLast();
    EXPECT_TRUE(fromNone.BOF());
    EXPECT_TRUE(fromNone.IsEOF());
    fromNone.MoveFirst();
    EXPECT_FALSE(fromNone.BOF());
    EXPECT_TRUE(fromNone.IsEOF());

    const auto data = Array({"A"}, {{1}, {2}});
    // Past the end, and back: two steps out need one step back to stay out.
    data->MoveNext();
    data->MoveNext();
    EXPECT_TRUE(data->IsEOF());
    EXPECT_FALSE(data->CurrentRecord());
    // Past the end, the current record is null, but asking for a field throws.
    EXPECT_THROW(data->Field("A"), NilObjectException);
    // With two rows the position goes from 2 to 3 and back to 2, which is still past the last
    // index, 1.
    data->MoveNext();
    data->MovePrevious();
    EXPECT_TRUE(data->IsEOF());
    // Before the first: -1 is BOF and EOF, -2 neither, and reads fail out of bounds.
    data->MoveFirst();
    data->MovePrevious();
    EXPECT_TRUE(data->BOF());
    EXPECT_TRUE(data->IsEOF());
    data->MovePrevious();
    EXPECT_FALSE(data->BOF());
    EXPECT_FALSE(data->IsEOF());
    EXPECT_THROW(data->CurrentRecord(), OutOfBoundsException);
    EXPECT_THROW(data->DeleteRecord(), OutOfBoundsException);
}

TEST(DataArrayTest, TheRowsAreTheCallersArrayAndFieldsAreDetachedCopies)
{
    auto first = std::make_shared<DataArrayRKT::Rows>(DataArrayRKT::Rows{Row({"A", "B"}, {1, "x"}), Row({"C"}, {3})});
    DataArrayRKT data(first);
    // The caller adds a row after handing the list over, and the array counts it: the list is
    // shared, not copied.
    first->push_back(Row({"A"}, {9}));
    EXPECT_EQ(data.RecordCount(), 3u);

    auto second = std::make_shared<DataArrayRKT::Rows>(DataArrayRKT::Rows{Row({"A"}, {5})});
    data.SetDataSource(second);
    // The array held so far is emptied first, though it is its caller's.
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(data.RecordCount(), 1u);
    // A new source also puts the position back to its first record.
    EXPECT_EQ(data.Position(), 0);
    // Given again, the array held empties itself.
    data.SetDataSource(second);
    EXPECT_TRUE(second->empty());
    EXPECT_EQ(data.RecordCount(), 0u);

    first = std::make_shared<DataArrayRKT::Rows>(DataArrayRKT::Rows{Row({"A", "B"}, {1, "x"}), Row({"C"}, {3}), Row({"A"}, {9})});
    data.SetDataSource(first);
    // The lookup ignores case, and the field keeps the name it was asked for, "b", not the key "B"
    // of the row.
    DataArrayFieldRKT field = data.Field("b");
    EXPECT_EQ(field.Name().toStdString(), "b");
    EXPECT_EQ(field.StringValue().toStdString(), "x");
    field.StringValue("changed");
    EXPECT_EQ(data.Field("B").StringValue().toStdString(), "x");
    EXPECT_FALSE(data.Field("missing").Value().isValid());
    // The count comes from the current record, not from a common column list: 2 here, and 1 after
    // the move to the row that has just C.
    EXPECT_EQ(data.FieldCount(), 2u);
    EXPECT_EQ(data.IdxField(0)->Name().toStdString(), "A");
    EXPECT_THROW(data.IdxField(2), OutOfBoundsException);
    // A column number out of range gives type 0, whereas IdxField throws for one.
    EXPECT_EQ(data.ColumnType(99), 0);
    data.MoveNext();
    EXPECT_EQ(data.FieldCount(), 1u);

    // Deleting moves the next row into the place; deleting the last leaves the end.
    data.DeleteRecord();
    EXPECT_EQ(data.CurrentRecord()->Value("A").toInt(), 9);
    data.DeleteRecord();
    EXPECT_TRUE(data.IsEOF());
    // The deletions reach the caller's list: two of its three rows are gone.
    EXPECT_EQ(first->size(), 1u);

    // BOF can be answered from the position alone; the other calls need the list and throw when it
    // is null.
    DataArrayRKT broken(nullptr);
    EXPECT_TRUE(broken.BOF() == false);
    EXPECT_THROW(broken.IsEOF(), NilObjectException);
    EXPECT_THROW(broken.RecordCount(), NilObjectException);
    EXPECT_THROW(broken.Append(Row({"A"}, {1})), NilObjectException);
}

TEST(DataArrayTest, AnEmptyArrayRunsNoReport)
{
    RecordingThread thread;
    Report report(nullptr, Template({Band("Body", 0, {Field("a", "A")})}));
    EXPECT_FALSE(report.CreateReport(std::make_shared<DataArrayRKT>(), &thread));
    EXPECT_TRUE(thread.updates.isEmpty());
    // A null array is an error, unlike an empty one, which gives a null result without a single
    // update to the thread.
    EXPECT_THROW(report.CreateReport(std::shared_ptr<DataArrayRKT>(), &thread), NilObjectException);
}

// The typed readings of a field value that the engine itself never asks
// for (it reads texts), as a code report that reads the array would.
TEST(DataArrayTest, AFieldReadsItsValueAsEachTypeByTheReportValueRules)
{
    // One value with the result expected from each typed reading; dated says whether a date can be
    // read at all.
    struct Case {
        QVariant value;
        bool boolean;
        double currency;
        double number;
        int64_t integer;
        bool dated;
    };
    // Numbers are read from the start of a text, so "12.34567 lamps" gives 12.34567, the date
    // gives 2024 and "True" gives 0. Currency is rounded to four decimals: 12.3457.
    const Case cases[] = {
        {QVariant(QStringLiteral("12.34567 lamps")), true, 12.3457, 12.34567, 12, false},
        {QVariant(QStringLiteral("True")), true, 0, 0, 0, false},
        {QVariant(0), false, 0, 0, 0, false},
        {QVariant(QStringLiteral("2024-03-15 10:20:00")), true, 2024, 2024, 2024, true},
        {QVariant(), false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const DataArrayFieldRKT field(QStringLiteral("f"), c.value);
        const std::string shown = c.value.toString().toStdString();
        EXPECT_EQ(field.BooleanValue(), c.boolean) << shown;
        EXPECT_DOUBLE_EQ(field.CurrencyValue(), c.currency) << shown;
        EXPECT_DOUBLE_EQ(field.DoubleValue(), c.number) << shown;
        EXPECT_EQ(field.Int64Value(), c.integer) << shown;
        EXPECT_EQ(field.IntegerValue(), c.integer) << shown;
        EXPECT_EQ(field.DateValue().has_value(), c.dated) << shown;
    }
    // A date without a time is read as midnight of that day.
    EXPECT_EQ(DataArrayFieldRKT("d", QStringLiteral("2024-03-15")).DateValue(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
}
