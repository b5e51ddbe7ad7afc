/*
 * Turns the fixtures of a stage into records, with two handlers that share one stage object. The
 * outer one puts a fixture handler in place while "Fixtures" is open. The inner one reads the
 * attributes at each "Fixture" start and gives the record to the stage at the matching end.
 */
#include "imports/ma3/MA3XML_FixturesHandler.h"

#include "imports/ma3/MA3XML_DefaultHandler.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/ma3/MA3XML_FixtureHandler.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

void MA3XML_FixturesHandler::StartElement(const QString& name, const XMLAttributeList& attributes)
{
    if (!modMA3Import::NameIs(name, "Fixtures")) {
        passStart(name, attributes);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_FixturesHandler.StartElement - Fixtures");
    // A new handler each time, so depth and stack begin empty, while the records of all "Fixtures"
    // elements go to the same stage.
    NextHandler = std::make_shared<MA3XML_FixtureHandler>(StageObject);
}

void MA3XML_FixturesHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Fixtures")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_FixturesHandler.EndElement - Fixtures");
    NextHandler.reset();
}

void MA3XML_FixtureHandler::StartElement(const QString& name, const XMLAttributeList& a)
{
    if (!modMA3Import::NameIs(name, "Fixture")) {
        passStart(name, a);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_FixtureHandler.StartElement - Fixture");
    // Rises with each push and falls with each pop, so the depth equals the number of open
    // fixtures on the stack.
    ++mElementDepth;
    MA3XML_DefaultHandler::Log("Element Depth: " + QString::number(mElementDepth));
    auto f = std::make_shared<CMA3Fixture>();
    f->CID = a.Value("CID");
    f->Patch_Class = a.Value("Class");
    f->FID = a.Value("FID");
    f->GUID = a.Value("Guid");
    f->IDType = a.Value("IDType");
    f->Layer = a.Value("Layer");
    f->Mode = a.Value("Mode");
    f->Name = a.Value("Name");
    f->OldSubFixtureIndex = a.Value("OldSubFixtureIndex");
    f->PanDMXInvert = a.Value("PanDMXInvert");
    f->PanOffset = a.Value("PanOffset");
    f->Patch = a.Value("Patch");
    f->PosX = a.Value("PosX");
    f->PosY = a.Value("PosY");
    f->PosZ = a.Value("PosZ");
    f->RotX = a.Value("RotX");
    f->RotY = a.Value("RotY");
    f->RotZ = a.Value("RotZ");
    f->TiltDMXInvert = a.Value("TiltDMXInvert");
    f->TiltOffset = a.Value("TiltOffset");
    mFixtureElementObjects.push_back(std::move(f));
}

void MA3XML_FixtureHandler::EndElement(const QString& name)
{
    if (!modMA3Import::NameIs(name, "Fixture")) {
        passEnd(name);
        return;
    }
    MA3XML_DefaultHandler::Log("MA3XML_FixtureHandler.EndElement - Fixture");
    // Logged before the count falls, so a fixture's end line shows the same depth as its start
    // line.
    MA3XML_DefaultHandler::Log("Element Depth: " + QString::number(mElementDepth));
    if (!StageObject)
        throw NilObjectException(QStringLiteral("MA3XML_FixtureHandler.EndElement"));
    // An end with no open fixture adds nothing and leaves the depth at 0. For fixture A holding B,
    // the stack is A, B: B's end appends B (depth 2 to 1), then A's end appends A (1 to 0).
    if (!mFixtureElementObjects.empty()) {
        StageObject->Fixtures.push_back(mFixtureElementObjects.back());
        mFixtureElementObjects.pop_back();
        --mElementDepth;
    }
    FixtureObject.reset();
    NextHandler.reset();
}
