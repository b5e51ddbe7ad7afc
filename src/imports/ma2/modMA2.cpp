/*
 * Loads an export text as an XML tree and walks the elements under its root, handing each to a
 * caller's function while the session keeps the progress and the show file's name. The small text
 * helpers beside it build cue numbers, sequence labels and dotted references out of attributes and
 * "No" children.
 */
#include "imports/ma2/modMA2.h"

#include "common/text/modTextParsing.h"
#include "imports/ma2/MA2ParseSession.h"
#include "platform/text/FwText.h"
#include "platform/files/XmlDoc.h"

namespace modMA2 {

QString MA2_NormalisedNumberText(const QString& text) { return fw::Str(fw::Val(text)); }

QString MA2_CueNumberText(const QString& number, const QString& subNumber)
{
    // The padding keeps sub numbers apart as thousandths: unpadded, "5" and "500" would both read
    // as .5 after the point. Three digits or an empty text pass through as they are.
    QString sub = subNumber;
    if (sub.size() == 1)
        sub.prepend(QStringLiteral("00"));
    else if (sub.size() == 2)
        sub.prepend(QLatin1Char('0'));
    return MA2_NormalisedNumberText(number + QLatin1Char('.') + sub);
}

QString MA2_GetSequenceLabel(const XmlNode* node)
{
    if (!node || !node->NameIs(QStringLiteral("Sequ")))
        return {};
    return QLatin1Char('(') + fw::Str(fw::Val(node->GetAttribute(QStringLiteral("index"))) + 1.0) + QStringLiteral(") ")
           + node->GetAttribute(QStringLiteral("name"));
}

QString MA2_NumberAt(const XmlNode* node, int position)
{
    // Child counts from 0, so positions 1 and 2 are the second and third children.
    const XmlNode* child = node->Child(position);
    if (child && child->NameIs(QStringLiteral("No")) && child->ChildCount() > 0)
        return child->Text();
    return {};
}

QString MA2_NumberedReference(const XmlNode* node)
{
    if (!node)
        return QStringLiteral(".");
    return MA2_NumberAt(node, 1) + QLatin1Char('.') + MA2_NumberAt(node, 2);
}

ParseStatus LoadExportText(const QString& text, XmlDoc& doc)
{
    if (text.isEmpty())
        return ParseStatus::EmptyText;
    if (doc.LoadXml(text) == XmlDoc::Status::Ok)
        return ParseStatus::Parsed;
    // Consoles write control characters into names; the reader refuses them.
    if (doc.LoadXml(StripControlCharacters(text)) == XmlDoc::Status::Ok)
        return ParseStatus::Parsed;
    return ParseStatus::Unreadable;
}

ParseStatus ForEachExportElement(MA2ParseSession& session, const QString& text, const std::function<void(const XmlNode*)>& visit)
{
    // The tree lives only as long as this call, so `visit` must copy what it keeps and not store
    // node pointers.
    XmlDoc doc;
    const ParseStatus status = LoadExportText(text, doc);
    if (status != ParseStatus::Parsed)
        return status;
    const XmlNode* root = doc.DocumentElement();
    const int n = root->ChildCount();
    session.MA2_SetProgressMaximum(n);
    session.MA2_SetProgressValue(0);
    for (int i = 0; i < n; ++i) {
        const XmlNode* node = root->Child(i);
        if (node->NameIs(QStringLiteral("Info")))
            session.WriteProductionInfo(node->GetAttribute(QStringLiteral("showfile")));
        else
            visit(node);
        session.MA2_SetProgressValue(i);
        session.Checkpoint();
    }
    return ParseStatus::Parsed;
}

} // namespace modMA2
