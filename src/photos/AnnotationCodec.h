#pragma once

#include "photos/GraphicObjectAttributes.h"
#include "platform/Vector2D.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// One drawing's shapes with their attribute records, kept at the same index.
struct AnnotationLayer {
    Group2D Objects;
    std::vector<GraphicObjectAttributes> Attributes;

    int64_t Count() const { return Objects.Count(); }
    void Append(std::unique_ptr<Object2D> object, const GraphicObjectAttributes& attributes)
    {
        Objects.Append(std::move(object));
        Attributes.push_back(attributes);
    }
    void Clear()
    {
        Objects.Clear();
        Attributes.clear();
    }
};

// The picture adjustment a drawing carries on its third line.
struct PhotoAdjustment {
    int64_t Brightness = 0;
    int64_t Contrast = 0;
    bool GreyScale = false;
};

// The one reader and writer of annotation texts. The full form is a line
// "1", the canvas "width,height", the adjustment "brightness,contrast,grey"
// and one comma-separated record per shape, bottom first; the selection form
// is the records alone. Writers end every line with CR LF; readers take CR LF,
// CR or LF. Fields are neither quoted nor escaped, so the text editors never
// let a comma or a line end into a text (that needs no change of the format).
// Readers reject nothing: missing or garbled fields read as 0, False or empty;
// unknown kinds and empty lines are skipped; numbers that are not finite or
// do not fit are held to safe values, colours to 0-255, and a freehand figure
// gets segments only for the fields its line holds.
namespace AnnotationCodec {

// The clipboard type of copied shapes, and the most a paste reads.
inline constexpr const char* kClipboardMimeType = "application/x-orvane-vobj";
inline constexpr qsizetype kMaxClipboardBytes = 16 * 1024 * 1024;

// The record of one shape, without line end; empty for a shape of no known kind.
QString WriteRecord(const Object2D& object, const GraphicObjectAttributes& attributes);
QString WriteFull(const AnnotationLayer& layer, int64_t width, int64_t height, const PhotoAdjustment& adjustment);
// Records of the indexes `selected` accepts, in layer order.
QString WriteSelection(const AnnotationLayer& layer, const std::function<bool(int64_t)>& selected);

// The text's lines, whatever its line ends (a final line end gives an empty last line).
QStringList SplitLines(const QString& text);
// Appends the shape of one record; false (nothing added) for an unknown kind.
bool ReadRecord(const QString& line, AnnotationLayer& into);
// Full form: lines 1 and 2 skipped, line 3 (when present) into `adjustment`,
// every later record appended. Returns how many shapes were added.
int64_t ReadFull(const QString& text, AnnotationLayer& into, PhotoAdjustment& adjustment);
// Selection form: every line a record.
int64_t ReadSelection(const QString& text, AnnotationLayer& into);

// Whether any record of a full text labels that channel.
bool HasChannel(const QString& text, int64_t channel);

} // namespace AnnotationCodec
