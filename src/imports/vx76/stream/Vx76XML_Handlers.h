#pragma once

#include "imports/vx76/XMLReaderHandler.h"
#include "imports/vx76/stream/Vx76Objects.h"

#include <QString>
#include <memory>

class modVx76StreamImport;

// The names a handler passed on last, known by their text's identity: the reader hands
// the same shared text for a name it meets again, so an element a handler only passes
// on costs one pointer compare instead of a compare with every name it claims. The
// texts are held, so an address known here is never another text's.
class Vx76PassedNames {
public:
    bool Contains(const QString& name) const
    {
        for (const QString& known : mNames)
            if (known.constData() == name.constData() && known.size() == name.size() && !known.isNull())
                return true;
        return false;
    }
    void Add(const QString& name)
    {
        mNames[mNext] = name;
        mNext = (mNext + 1) % kCount;
    }

private:
    static constexpr int kCount = 12;
    QString mNames[kCount];
    int mNext = 0;
};

// The element handlers of the streaming Vx76 import. The reader hands them
// element names as the file writes them; a handler compares them ignoring
// letter case. Each claims its own names wherever they occur
// below it and passes every other event down its NextHandler; the end of a
// claimed element stops at the claiming handler, which hands the finished
// record on (to a writer, or into its parent's record) and drops its child.
// Handlers check nothing and catch nothing: a writer's exception leaves the
// reader's Parse. They run on the thread that feeds the reader.

// The root: claims "vx76", keeps its version attributes and saves them when it closes.
class Vx76XML_DefaultHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DefaultHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // The system debug log, whatever the program-wide switch says.
    static void Log(const QString& text);

    std::shared_ptr<Vx76InfoObject> InfoObject;

private:
    modVx76StreamImport& mWriter;
};

// Below the root: the file information and the document's sections.
class Vx76XML_DataTypeHandler : public XMLChainHandler {
public:
    Vx76XML_DataTypeHandler(modVx76StreamImport& writer, std::shared_ptr<Vx76InfoObject> info)
        : InfoObject(std::move(info)), mWriter(writer)
    {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76InfoObject> InfoObject;

private:
    modVx76StreamImport& mWriter;
    Vx76PassedNames mPassedStarts, mPassedEnds;
};

class Vx76XML_StackHandler : public XMLChainHandler {
public:
    explicit Vx76XML_StackHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76StackObject> StackObject;

private:
    modVx76StreamImport& mWriter;
};

// One stack's cues, each saved as it ends with the stack's number and labels.
class Vx76XML_CueHandler : public XMLChainHandler {
public:
    Vx76XML_CueHandler(modVx76StreamImport& writer, std::shared_ptr<Vx76StackObject> stack)
        : StackObject(std::move(stack)), mWriter(writer)
    {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // The cue number text read as a number and written back, so 1.50 and 1.5 are one cue.
    static QString NormaliseCueNumber(const QString& text);

    std::shared_ptr<Vx76CueObject> CueObject;
    std::shared_ptr<Vx76StackObject> StackObject;

private:
    modVx76StreamImport& mWriter;
};

// The inside of one cue: its times, link, flags, note and cue data.
class Vx76XML_CueSubHandler : public XMLChainHandler {
public:
    explicit Vx76XML_CueSubHandler(std::shared_ptr<Vx76CueObject> cue) : CueObject(std::move(cue)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<Vx76CueObject> CueObject;

private:
    bool mNode_Note = false;
    // Every text run of the note: the reader may cut one text in several.
    QString mText_Node;
    Vx76PassedNames mPassedStarts, mPassedEnds;
};

class Vx76XML_FixtureHandler;
class Vx76XML_ParamHandler;

// A cue's fixtures. Its fixture handler, and that one's value handler, are made
// once and started afresh for each element, as new ones would be: a big export
// has millions of values, and a handler made for each is a heap block each.
class Vx76XML_CueDataHandler : public XMLChainHandler {
public:
    explicit Vx76XML_CueDataHandler(std::shared_ptr<Vx76CueObject> cue) : CueObject(std::move(cue)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76FixtureObject> FixtureObject;
    std::shared_ptr<Vx76CueObject> CueObject;

private:
    std::shared_ptr<Vx76XML_FixtureHandler> mFixtureHandler;
};

// One fixture's "int" and "param" values.
class Vx76XML_FixtureHandler : public XMLChainHandler {
public:
    explicit Vx76XML_FixtureHandler(std::shared_ptr<Vx76FixtureObject> fixture) : FixtureObject(std::move(fixture)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // As a handler newly made for that fixture.
    void Restart(std::shared_ptr<Vx76FixtureObject> fixture);

    std::shared_ptr<Vx76FixtureObject> FixtureObject;
    std::shared_ptr<Vx76ParamObject> ParameterObject;

private:
    std::shared_ptr<Vx76XML_ParamHandler> mParamHandler;
};

// One value's reference, timing, dynamic and tracking.
class Vx76XML_ParamHandler : public XMLChainHandler {
public:
    explicit Vx76XML_ParamHandler(std::shared_ptr<Vx76ParamObject> param) : ParamObject(std::move(param)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // As a handler newly made for that value.
    void Restart(std::shared_ptr<Vx76ParamObject> param);

    std::shared_ptr<Vx76ParamObject> ParamObject;

private:
    // Which of "dynamic" and "time" is open: "track" carries no attribute.
    QString ParentNode;
};

class Vx76XML_DevicesHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DevicesHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

private:
    modVx76StreamImport& mWriter;
};

class Vx76XML_DeviceHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DeviceHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76DeviceObject> DeviceObject;

private:
    modVx76StreamImport& mWriter;
};

class Vx76XML_DeviceSubHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DeviceSubHandler(std::shared_ptr<Vx76DeviceObject> device) : DeviceObject(std::move(device)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76DeviceObject> DeviceObject;
};

class Vx76XML_DeviceFocusHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DeviceFocusHandler(std::shared_ptr<Vx76DeviceObject> device) : DeviceObject(std::move(device)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void Characters(const QString&) override {}

    std::shared_ptr<Vx76DeviceObject> DeviceObject;
};

// "dimmer" and "control": the dimmer's intensity settings and either's meta data.
class Vx76XML_DeviceDimmerHandler : public XMLChainHandler {
public:
    Vx76XML_DeviceDimmerHandler(std::shared_ptr<Vx76DeviceObject> device, bool isDimmer = true)
        : DeviceObject(std::move(device)), mIsDimmer(isDimmer)
    {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76DeviceObject> DeviceObject;

private:
    bool mIsDimmer;
};

class Vx76XML_DeviceControlHandler : public Vx76XML_DeviceDimmerHandler {
public:
    explicit Vx76XML_DeviceControlHandler(std::shared_ptr<Vx76DeviceObject> device)
        : Vx76XML_DeviceDimmerHandler(std::move(device), false)
    {}
};

class Vx76XML_DeviceMetaHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DeviceMetaHandler(std::shared_ptr<Vx76DeviceObject> device) : DeviceObject(std::move(device)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<Vx76DeviceObject> DeviceObject;

private:
    bool mNode_Note = false;
    bool mNode_Position = false;
    bool mNode_Tag = false;
    QString mCharacters;
    // True while the text read since the last element event goes on: a text
    // that a chunk edge cuts in two arrives in pieces with no element between.
    bool mTextGoesOn = false;
};

class Vx76XML_DeviceLocation3DHandler : public XMLChainHandler {
public:
    explicit Vx76XML_DeviceLocation3DHandler(std::shared_ptr<Vx76DeviceObject> device) : DeviceObject(std::move(device)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76DeviceObject> DeviceObject;
};

// "referenced_data": one handler per list.
class Vx76XML_RefDataHandler : public XMLChainHandler {
public:
    explicit Vx76XML_RefDataHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

private:
    modVx76StreamImport& mWriter;
};

// One preset, colour or beam list. A record starts only directly inside the
// list: a "preset" deeper inside a record is a value's reference.
class Vx76XML_PresetPaletteHandler : public XMLChainHandler {
public:
    explicit Vx76XML_PresetPaletteHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76PresetPaletteObject> PresetPaletteObject;

private:
    modVx76StreamImport& mWriter;
    int mDepth = 0; // elements open inside the record
};

class Vx76XML_PrePalFixtureHandler : public XMLChainHandler {
public:
    explicit Vx76XML_PrePalFixtureHandler(std::shared_ptr<Vx76PresetPaletteObject> record)
        : PresetPaletteObject(std::move(record))
    {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76PresetPaletteObject> PresetPaletteObject;
    std::shared_ptr<Vx76FixtureObject> FixtureObject;
};

class Vx76XML_GroupHandler : public XMLChainHandler {
public:
    explicit Vx76XML_GroupHandler(modVx76StreamImport& writer) : mWriter(writer) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76GroupObject> GroupObject;

private:
    modVx76StreamImport& mWriter;
};

class Vx76XML_GroupSubHandler : public XMLChainHandler {
public:
    explicit Vx76XML_GroupSubHandler(std::shared_ptr<Vx76GroupObject> group) : GroupObject(std::move(group)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<Vx76GroupObject> GroupObject;

private:
    bool mNode_Stored = false;
    QString mNode_Text;
};

class Vx76XML_GroupPartHandler : public XMLChainHandler {
public:
    explicit Vx76XML_GroupPartHandler(std::shared_ptr<Vx76GroupObject> group) : GroupObject(std::move(group)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    void Characters(const QString& text) override;

    std::shared_ptr<Vx76GroupObject> GroupObject;
    std::shared_ptr<Vx76GroupPartObject> PartObject;

private:
    QString mNode_Text;
};

class Vx76XML_GroupRuleHandler : public XMLChainHandler {
public:
    explicit Vx76XML_GroupRuleHandler(std::shared_ptr<Vx76GroupObject> group) : GroupObject(std::move(group)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76GroupObject> GroupObject;
    std::shared_ptr<Vx76GroupRuleObject> RuleObject;
};

// The profiles are only written to the debug log: nothing of them is stored.
class Vx76XML_ProfileHandler : public XMLChainHandler {
public:
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76ProfileObject> ProfileObject;
};

class Vx76XML_ProfileParamHandler : public XMLChainHandler {
public:
    explicit Vx76XML_ProfileParamHandler(std::shared_ptr<Vx76ProfileObject> profile) : ProfileObject(std::move(profile)) {}
    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;

    std::shared_ptr<Vx76ProfileObject> ProfileObject;
    std::shared_ptr<Vx76ProfileParamObject> ParamObject;
};
