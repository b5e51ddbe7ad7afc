/*
 * Returns the data folder that a macro fixes at compile time.
 */
#include "support/TestData.h"

QString TestDataDir() { return QStringLiteral(ORVANE_TEST_DATA_DIR); }
