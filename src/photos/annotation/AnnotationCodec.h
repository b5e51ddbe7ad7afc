#pragma once

#include "photos/annotation/GraphicObjectAttributes.h"
#include "platform/graphics/Vector2D.h"

#include <QSizeF>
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

// The clipboard type of copied shapes (the raw type other copies of the
// program read).
inline constexpr const char* kClipboardMimeType = "vobj";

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

// How a display reader lays a drawing made on one surface onto another: a
// stored point (x, y) lands at ((x - OffsetX) * FactorX, (y - OffsetY) *
// FactorY), lengths scale by the factor of their axis, a text grows through
// its scale (x factor) and never its size, and border widths follow the x
// factor only when ScaleBorderWidth is set (texts keep theirs always).
struct Placement {
    double FactorX = 1;
    double FactorY = 1;
    double OffsetX = 0;
    double OffsetY = 0;
    bool ScaleBorderWidth = true;
    // A freehand figure claiming more segments than its line holds gets one
    // empty segment for them all (they would all be (0, 0)-(0, 0)).
    bool PadClaimedSegments = false;
};

// The surface a display reader draws onto. Stretch lays the stored surface
// over the whole target, each axis on its own; Fit scales the target into the
// stored surface, centred, and maps that area onto the target (so a photo
// shown smaller keeps its drawing where it was made). A stored size that is
// not above 0 (or missing, or not finite) means factor 1 with no offset.
struct DisplayTarget {
    enum class Mapping { Stretch, Fit };
    int64_t Width = 0;
    int64_t Height = 0;
    Mapping Map = Mapping::Stretch;
    bool ScaleBorderWidth = true;
    bool PadClaimedSegments = false;
};
// The placement for a stored surface; `fitted` (when given) receives the area
// the target filled on the stored surface (the target's own size for a stored
// size that means factor 1).
Placement PlaceOnto(const DisplayTarget& target, double storedWidth, double storedHeight, QSizeF* fitted = nullptr);

// Display form of ReadFull: the records are placed with `placement` (as line
// 2 gives it through `place`, the identity before it), a line's arrowheads
// become filled figures of their own after it (records of kind 1 with the
// line's channel and no arrow fields), and nothing is selected or current.
// `place` runs once, when line 2 is read. Returns how many shapes were added.
int64_t ReadDisplay(const QString& text, AnnotationLayer& into, PhotoAdjustment& adjustment, bool scaleBorderWidth,
                    const std::function<Placement(double storedWidth, double storedHeight)>& place);
// The same onto a target surface; `fitted` hears the fitted area when line 2 is read.
int64_t ReadDisplay(const QString& text, const DisplayTarget& target, AnnotationLayer& into, PhotoAdjustment& adjustment,
                    const std::function<void(const QSizeF& fitted)>& fitted = {});

// Whether any record of a full text labels that channel.
bool HasChannel(const QString& text, int64_t channel);

} // namespace AnnotationCodec
