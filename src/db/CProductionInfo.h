#pragma once

#include "platform/graphics/FwPicture.h"

#include <QString>
#include <memory>

class CSQLiteDatabase;

// A read-only copy of the show's production information (the first row of
// ProductionInfo), taken when the object is made, for report headers. Each field is
// read from the column named "Production" followed by the field's name.
class CProductionInfo {
public:
    // Shares `database` (a report-side show database, or null) and loads the fields.
    explicit CProductionInfo(std::shared_ptr<CSQLiteDatabase> database);

    QString AssistLightingDesignerEmail;
    QString AssistLightingDesignerName;
    QString AssistLightingDesignerTelephone;
    QString AssocLightingDesignerEmail;
    QString AssocLightingDesignerName;
    QString AssocLightingDesignerTelephone;
    QString City;
    QString CostumeDesignerName;
    QString Country;
    QString CreativeTeamMisc1Name;
    QString CreativeTeamMisc1Title;
    QString CreativeTeamMisc2Name;
    QString CreativeTeamMisc2Title;
    QString DirectorName;
    QString ImportFileName;
    QString LightingDesignerCopyrightText;
    QString LightingDesignerDisclaimerText;
    QString LightingDesignerEmail;
    FwPicture LightingDesignerLogoImage;
    QString LightingDesignerName;
    QString LightingDesignerTelephone;
    QString LightingProdLXEmail;
    QString LightingProdLXName;
    QString LightingProdLXTelephone;
    QString LightingProgrammerEmail;
    QString LightingProgrammerName;
    QString LightingProgrammerTelephone;
    QString LightingSupervisorEmail;
    QString LightingSupervisorName;
    QString LightingSupervisorTelephone;
    QString LightingSupplierContactName;
    QString LightingSupplierEmail;
    QString LightingSupplierName;
    QString LightingSupplierTelephone;
    FwPicture LogoImage;
    QString PaperworkDate; // the operating system's long date text
    QString PaperworkRevision;
    QString PaperworkStage;
    QString PremiereDate; // the operating system's long date text
    QString ProducerName;
    QString ProjectionDesignerName;
    QString ProjectionProgrammerEmail;
    QString ProjectionProgrammerName;
    QString ProjectionProgrammerTelephone;
    QString ProjectionSupplierContactName;
    QString ProjectionSupplierEmail;
    QString ProjectionSupplierName;
    QString ProjectionSupplierTelephone;
    QString SetDesignerName;
    QString Title;
    QString Venue;

private:
    void SetProductionData();

    std::shared_ptr<CSQLiteDatabase> mDatabase;
};
