#pragma once

#include "platform/runtime/OrvException.h"

namespace SQLGeneratorRKT {

// The generator's failure for a value that cannot be written as SQL text: a
// where term without a value, or a value of a type without a text form. It
// carries the fixed message and error number 0; nothing catches it by its
// class, it ends the statement being built.
class cInvalidValueException : public RuntimeException {
public:
    cInvalidValueException();
};

} // namespace SQLGeneratorRKT
