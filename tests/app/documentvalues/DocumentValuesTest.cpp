#include "app/documentvalues/DocumentValueRows.h"

// Each area's rows instantiate this test in their own file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DocumentValues);

TEST_P(DocumentValues, TheReaderActsAsAfterTheShowWasReopened) { GetParam().run(*this); }
