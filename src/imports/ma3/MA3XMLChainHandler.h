#pragma once

#include "imports/vx76/XMLReaderHandler.h"

// The part every grandMA3 element handler shares: the reader's chain handler.
class MA3XMLChainHandler : public XMLChainHandler {};
