/*
 * Checks that an exception keeps its concrete kind, type name and text when it is changed,
 * rethrown or seen through a base reference, and that ExceptionTypeName and ExceptionMessage also
 * serve standard exceptions.
 */
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(OrvException, ReplacedMessageTravelsWithTheSameKind)
{
    try {
        try {
            throw DatabaseException(QStringLiteral("no such table"), 1);
        } catch (OrvException& e) {
            // The catch is by non-const reference, so the new text goes into the exception in
            // flight. The bare throw then passes on that same DatabaseException, where "throw e"
            // would send a copy cut down to OrvException.
            e.setMessage(QStringLiteral("ShowDBTools.GetShowDB"));
            throw;
        }
    } catch (const DatabaseException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ShowDBTools.GetShowDB"));
        EXPECT_STREQ(e.what(), "ShowDBTools.GetShowDB");
        EXPECT_EQ(e.errorNumber(), 1);
        EXPECT_EQ(e.kind(), OrvException::Kind::Database);
        return;
    }
    FAIL() << "the kind was lost";
}

TEST(OrvException, TypeNamesAndMessages)
{
    EXPECT_EQ(NilObjectException().typeName(), QStringLiteral("NilObjectException"));
    EXPECT_EQ(OrvException().typeName(), QStringLiteral("RuntimeException"));
    EXPECT_EQ(KeyNotFoundException().typeName(), QStringLiteral("KeyNotFoundException"));
    EXPECT_EQ(RuntimeException(QStringLiteral("Style cannot be Nil")).typeName(), QStringLiteral("RuntimeException"));
    EXPECT_EQ(RuntimeException().kind(), OrvException::Kind::Runtime);
    EXPECT_EQ(TypeMismatchException().typeName(), QStringLiteral("TypeMismatchException"));
    EXPECT_EQ(IllegalCastException().typeName(), QStringLiteral("IllegalCastException"));
    EXPECT_EQ(ExceptionTypeName(OutOfBoundsException()), QStringLiteral("OutOfBoundsException"));
    EXPECT_EQ(ExceptionTypeName(std::invalid_argument("x")), QStringLiteral("std::invalid_argument"));
    // The const reference keeps the temporary alive to the end of the test.
    const OrvException& asBase = IOException(QStringLiteral("é gone"));
    EXPECT_EQ(ExceptionTypeName(asBase), QStringLiteral("IOException"));
    EXPECT_EQ(ExceptionMessage(asBase), QStringLiteral("é gone"));
    EXPECT_EQ(ExceptionMessage(std::runtime_error("plain")), QStringLiteral("plain"));
}

} // namespace
