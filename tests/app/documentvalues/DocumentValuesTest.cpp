#include "app/documentvalues/DocumentValueRows.h"

// Each area's rows instantiate this test in their own file.

TEST_P(DocumentValues, TheReaderActsAsAfterTheShowWasReopened) { GetParam().run(*this); }
