#pragma once

#include <QString>

class XMLAttributeList;
#include <cstdint>
#include <memory>
#include <vector>

// The plain records the streaming Vx76 import fills while its handlers read a
// document: texts, flags and lists of child records, created empty, filled by
// the handlers and handed to the writers. They check and convert nothing.
// LogObject writes a record's class name and every field in declared order to
// the system debug log; each class describes its fields once in Fields(), so a
// new field is logged without touching LogObject. One thread at a time.
class Vx76Object {
public:
    struct Field {
        enum class Kind { String, Int32, Double, Boolean, Picture, Other };
        const char* name;
        Kind kind;
        QString text;           // String
        double number = 0;      // Int32, Double
        bool flag = false;      // Boolean
        const char* typeName{}; // Other
    };

    virtual ~Vx76Object() = default;
    virtual const char* ClassName() const = 0;
    virtual std::vector<Field> Fields() const = 0;
    // Raises again whatever failed with the message "Vx76Object.LogObject".
    void LogObject() const;

protected:
    static Field text(const char* name, const QString& value) { return {name, Field::Kind::String, value}; }
    static Field flag(const char* name, bool value) { return {name, Field::Kind::Boolean, {}, 0, value}; }
    static Field number(const char* name, int64_t value) { return {name, Field::Kind::Int32, {}, double(value)}; }
    static Field other(const char* name, const char* typeName) { return {name, Field::Kind::Other, {}, 0, false, typeName}; }
};

// The file information of one document.
class Vx76InfoObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76InfoObject"; }
    std::vector<Field> Fields() const override;
    // The attributes of "showfile_info" and of "settings"; the analysis and
    // the import read them alike.
    void ReadShowfileInfo(const XMLAttributeList& a);
    void ReadSettings(const XMLAttributeList& a);
    QString vx76Version, vx76Build, vx76Format, vx76ControlType;
    QString infoExported, infoShowName, settingPaletteRecall, settingSubmasterMode;
};

class Vx76DeviceObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76DeviceObject"; }
    std::vector<Field> Fields() const override;
    // The attributes of a "device" start tag.
    void ReadAttributes(const XMLAttributeList& a);
    QString Channel, Manufacturer, ControlAddress, ControlUniverse, ControlHost, DeviceType, Name, Option, ShortName, FullName,
        DimmerAddress, DimmerUniverse, DimmerHost, Location2D_X, Location2D_Y;
    bool SwapPanTilt = false, ReversePan = false, ReverseTilt = false;
    QString Preheat, Curve, Note, Position, Tag, Location3D_X, Location3D_Y, Location3D_Z, Location3D_Rotate, Location3D_Spin,
        Location3D_Tilt;
};

class Vx76ParamObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76ParamObject"; }
    std::vector<Field> Fields() const override;
    QString pNum, pVal, pLabel, refNum, refLabel, timeFade, timeDownFade, timeFadeDelay, timeDownFadeDelay;
    bool IsIntensity = false;
    QString dynamicOrientation, dynamicRate, dynamicSize, dynamicType, refType;
    bool dynamicTracked = false, pTracked = false, timeTracked = false, intensityTracked = false;
};

class Vx76FixtureObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76FixtureObject"; }
    std::vector<Field> Fields() const override;
    QString Channel, TypeName, TypeNum;
    std::vector<std::shared_ptr<Vx76ParamObject>> ParameterArray;
};

class Vx76StackObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76StackObject"; }
    std::vector<Field> Fields() const override;
    QString Label1, Label2, Label3, Number;
};

class Vx76CueObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76CueObject"; }
    std::vector<Field> Fields() const override;
    QString CueNumber, Label, Note, FadeTime, DownFadeTime, FadeDelay, DownFadeDelay, LinkStack, LinkCueNumber, MaxTime,
        LoopCount, Effect, Macro, Snapshot;
    bool Force = false, Block = false, MIB = false;
    QString WaitTime, TrailTime, OutTime;
    std::vector<std::shared_ptr<Vx76FixtureObject>> FixtureArray;
    QString StackLabel1, StackNum, StackLabel2, StackLabel3;
};

class Vx76PresetPaletteObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76PresetPaletteObject"; }
    std::vector<Field> Fields() const override;
    QString Number, Label1, Label2, Label3, PresetPaletteType;
    std::vector<std::shared_ptr<Vx76FixtureObject>> FixtureArray;
};

class Vx76ProfileParamObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76ProfileParamObject"; }
    std::vector<Field> Fields() const override;
    QString pNum, pSize, pLabel, pHomeVal, pDMXOffset;
};

class Vx76ProfileObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76ProfileObject"; }
    std::vector<Field> Fields() const override;
    QString Manufacturer, DeviceType, Name, Option, ShortName, FullName, FocusType, DMXAddressCount;
    std::vector<std::shared_ptr<Vx76ProfileParamObject>> ParameterArray;
};

class Vx76GroupPartObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76GroupPartObject"; }
    std::vector<Field> Fields() const override;
    QString Index, Channels;
};

class Vx76GroupRuleObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76GroupRuleObject"; }
    std::vector<Field> Fields() const override;
    QString channelsVerb, channelsType, Modifier, status_filterVerb, status_filterType, status_filterData;
};

class Vx76GroupObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76GroupObject"; }
    std::vector<Field> Fields() const override;
    QString Number, Label1, Label2, Label3, channelsType, StoredChannels, Mode, automaticEach, automaticOrder,
        automaticAllocation, automaticDirection, automaticTotal, rulesOperator;
    std::vector<std::shared_ptr<Vx76GroupPartObject>> PartsArray;
    std::vector<std::shared_ptr<Vx76GroupRuleObject>> RulesArray;
    QString arrangementMode;
};

// One stack the pre-analysis found.
class Vx76AnalysisStackObject : public Vx76Object {
public:
    const char* ClassName() const override { return "Vx76AnalysisStackObject"; }
    std::vector<Field> Fields() const override;
    QString Label1, Label2, Label3, Number;
    int64_t CueCount = 0;
};
