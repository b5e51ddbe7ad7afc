#pragma once

#include "imports/ma3/CMA3Phaser.h"
#include "imports/ma3/CMA3Step.h"
#include "imports/ma3/MA3XMLChainHandler.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <memory>

// The texts of one kind of element's attributes as the last element of that kind
// held them: a value that reads the same again shares that text instead of a copy.
class MA3AttributeTexts {
public:
    static constexpr int kSlots = 4;
    struct Field {
        QLatin1String name;
        QString* text;
    };
    // Fills each field from the attribute of its name (names match exactly, the first
    // of a name counts) in one pass over the attributes; a field whose attribute is
    // missing keeps its text. A field's place in the list is its slot of shared text.
    void Read(const XMLAttributeList& attributes, std::initializer_list<Field> fields)
    {
        bool seen[kSlots] = {};
        for (int i = 0; i < attributes.Count(); ++i) {
            const QStringView name = attributes.NameViewAt(i);
            int slot = 0;
            for (const Field& f : fields) {
                if (slot < kSlots && !seen[slot] && name == f.name) {
                    seen[slot] = true;
                    *f.text = take(slot, attributes.ValueViewAt(i));
                    break;
                }
                ++slot;
            }
        }
    }

private:
    const QString& take(int slot, QStringView value)
    {
        QString& last = mLast[slot];
        if (last != value)
            last = value.toString();
        return last;
    }

    QString mLast[kSlots];
};

// Below an open "Phaser": one step record per "Step", appended to the phaser.
class MA3XML_StepHandler : public MA3XMLChainHandler {
public:
    explicit MA3XML_StepHandler(std::shared_ptr<CMA3Phaser> phaser) : PhaserObject(std::move(phaser)) {}

    void StartElement(const QString& name, const XMLAttributeList& attributes) override;
    void EndElement(const QString& name) override;
    // Makes the handler as new for another phaser (its shared texts are kept).
    void Restart(std::shared_ptr<CMA3Phaser> phaser);

    std::shared_ptr<CMA3Step> StepObject;
    std::shared_ptr<CMA3Phaser> PhaserObject;

private:
    MA3AttributeTexts mTexts;
};
