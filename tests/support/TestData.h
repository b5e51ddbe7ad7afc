#pragma once

#include <QString>

// The folder of the test data files in this checkout.
QString TestDataDir();
