/*
 * Owns the one measuring graphics in a function-local static, which opening replaces and closing
 * empties.
 */
#include "reports/kit/styles/PrintKitMeasureGraphics.h"

#include "platform/graphics/MeasureGraphics.h"

#include <memory>

namespace PAF_PrintKit {

namespace {

std::unique_ptr<::MeasureGraphics>& kitGraphics()
{
    static std::unique_ptr<::MeasureGraphics> graphics;
    return graphics;
}

} // namespace

FwGraphics* KitMeasureGraphics() { return kitGraphics().get(); }

// Destroys the previous graphics, so a pointer fetched before this call dangles afterwards.
void OpenMeasureGraphics() { kitGraphics() = std::make_unique<::MeasureGraphics>(); }

void CloseMeasureGraphics() { kitGraphics().reset(); }

} // namespace PAF_PrintKit
