#pragma once

#include <QString>

class QComboBox;

// The popups filled from the profile library (ProfileDBTools::ProfileDB). Each
// empties the popup first and adds its rows with the popup's signals held
// back, so that only the final selection reaches its change handler, as a
// user's choice would; a popup whose signals the caller holds back hears
// nothing, the final selection included. A failed lookup leaves it empty.
// Main thread only.
namespace ProfilePopups {

void FillProfileNamePopup(const QString& manufacturer, QComboBox* popup, const QString& profileName);
void FillManufacturerPopup(QComboBox* popup, const QString& manufacturer);
void FillFrontLensPopup(const QString& profileName, QComboBox* popup, const QString& lens);
void FillInternalLensPopup(const QString& profileName, QComboBox* popup, const QString& lens);
void FillDMXModePopup(const QString& profileName, QComboBox* popup, const QString& modeName);
void FillBay1ItemPopup(const QString& profileName, QComboBox* popup, const QString& item);
void FillBay2ItemPopup(const QString& profileName, QComboBox* popup, const QString& item);

} // namespace ProfilePopups
