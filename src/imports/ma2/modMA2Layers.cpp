// Layers (patch) exports: one patch item per fixture of every layer.
#include "imports/ma2/modMA2.h"

#include "imports/ma2/CMA2PatchItem.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"

namespace modMA2 {

namespace {

// Joins with single spaces and no leading one: "1" and then "2" give "1 2".
void appendAddress(QString& addresses, const QString& text)
{
    addresses = addresses.isEmpty() ? text : addresses + QLatin1Char(' ') + text;
}

// Accepts two layouts: "Address" elements directly under the patch, and a "PatchItem" whose
// children hold the addresses. Addresses are appended to what the string already holds, so a
// caller may pass the same string for several patches. Elements without children are skipped,
// since appending their empty text would leave a stray blank.
void readPatch(const XmlNode* patch, QString& addresses)
{
    for (int i = 0; i < patch->ChildCount(); ++i) {
        const XmlNode* child = patch->Child(i);
        if (child->NameIs(QStringLiteral("Address"))) {
            if (child->ChildCount() > 0)
                appendAddress(addresses, child->Text());
        } else if (child->NameIs(QStringLiteral("PatchItem"))) {
            for (int k = 0; k < child->ChildCount(); ++k)
                if (const XmlNode* item = child->Child(k); item->ChildCount() > 0)
                    appendAddress(addresses, item->Text());
            return; // the console writes the patch once; later entries repeat it
        }
    }
}

void readXYZ(const XmlNode* node, QString& x, QString& y, QString& z)
{
    x = node->GetAttribute(QStringLiteral("x"));
    y = node->GetAttribute(QStringLiteral("y"));
    z = node->GetAttribute(QStringLiteral("z"));
}

} // namespace

// Makes one patch item for a "Fixture" element and ignores any other node, so the caller can pass
// every child of a layer unchecked. The item is stored even when the fixture has no type or
// subfixture children.
void MA2_ProcessLayerFixture(MA2ParseSession& session, const XmlNode* node, const QString& layerName)
{
    if (!node->NameIs(QStringLiteral("Fixture")))
        return;
    auto item = std::make_shared<CMA2PatchItem>();
    item->DeviceGroup = layerName;
    item->Name = node->GetAttribute(QStringLiteral("name"));
    item->Channel = fw::ValInt(node->GetAttribute(QStringLiteral("channel_id")));
    item->Fixture = fw::ValInt(node->GetAttribute(QStringLiteral("fixture_id")));
    // All subfixtures of a fixture write into the same item. The flags and positions of a later
    // one replace those of an earlier one, while readPatch goes on adding to the address list.
    for (int i = 0; i < node->ChildCount(); ++i) {
        const XmlNode* child = node->Child(i);
        if (child->NameIs(QStringLiteral("FixtureType"))) {
            item->Type = child->GetAttribute(QStringLiteral("name"));
            const XmlNode* number = child->FirstChild();
            // The count is tested first because the first child is only usable when there is one.
            // The type number is taken only when a filled "No" is the sole child; otherwise
            // FixtureTypeID keeps its initial value.
            if (child->ChildCount() == 1 && number->NameIs(QStringLiteral("No")) && number->ChildCount() > 0)
                item->FixtureTypeID = fw::ValInt(number->Text());
        } else if (child->NameIs(QStringLiteral("SubFixture"))) {
            item->DMXPanInv = child->GetAttribute(QStringLiteral("pan_invert"));
            item->DMXTiltInv = child->GetAttribute(QStringLiteral("tilt_invert"));
            item->Swap = child->GetAttribute(QStringLiteral("swapPanTilt"));
            item->Master = child->GetAttribute(QStringLiteral("react_to_grandmaster"));
            for (int k = 0; k < child->ChildCount(); ++k) {
                const XmlNode* part = child->Child(k);
                if (part->NameIs(QStringLiteral("Patch"))) {
                    readPatch(part, item->DMXAddress);
                } else if (part->NameIs(QStringLiteral("AbsolutePosition"))) {
                    for (int p = 0; p < part->ChildCount(); ++p) {
                        const XmlNode* axis = part->Child(p);
                        // Each axis group fills its own three fields, as text exactly as the
                        // attributes give it, so number conversion is left to whoever reads the
                        // item.
                        if (axis->NameIs(QStringLiteral("Location")))
                            readXYZ(axis, item->LocationX, item->LocationY, item->LocationZ);
                        else if (axis->NameIs(QStringLiteral("Rotation")))
                            readXYZ(axis, item->RotationX, item->RotationY, item->RotationZ);
                        else if (axis->NameIs(QStringLiteral("Scaling")))
                            readXYZ(axis, item->ScalingX, item->ScalingY, item->ScalingZ);
                    }
                }
            }
        }
    }
    session.mMA2PatchItems.push_back(std::move(item));
}

// The layer's name is read once here and handed down, because the fixture elements are not asked
// for it; it ends up as the DeviceGroup of each patch item.
void MA2_ProcessLayer(MA2ParseSession& session, const XmlNode* node)
{
    if (!node->NameIs(QStringLiteral("Layer")))
        return;
    const QString layerName = node->GetAttribute(QStringLiteral("name"));
    for (int i = 0; i < node->ChildCount(); ++i) {
        MA2_ProcessLayerFixture(session, node->Child(i), layerName);
        session.Checkpoint();
    }
}

ParseStatus MA2_ProcessLayers(MA2ParseSession& session, const QString& text)
{
    // Cleared before the text is loaded, so an export that fails to load leaves an empty patch
    // list and not the items of the previous one.
    session.mMA2PatchItems.clear();
    XmlDoc doc;
    const ParseStatus status = LoadExportText(text, doc);
    if (status != ParseStatus::Parsed)
        return status;
    const XmlNode* root = doc.DocumentElement();
    // Layers are found either inside a "Layers" wrapper or directly under the root, and both ways
    // lead to MA2_ProcessLayer. Items therefore follow the order of the document.
    for (int i = 0; i < root->ChildCount(); ++i) {
        const XmlNode* node = root->Child(i);
        if (node->NameIs(QStringLiteral("Info"))) {
            session.WriteProductionInfo(node->GetAttribute(QStringLiteral("showfile")));
        } else if (node->NameIs(QStringLiteral("Layers"))) {
            for (int k = 0; k < node->ChildCount(); ++k)
                MA2_ProcessLayer(session, node->Child(k));
        } else if (node->NameIs(QStringLiteral("Layer"))) {
            // The console's own patch export: its layers stand under the root.
            MA2_ProcessLayer(session, node);
        }
    }
    return ParseStatus::Parsed;
}

} // namespace modMA2
