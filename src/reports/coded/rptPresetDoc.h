#pragma once

#include "reports/coded/CodeReportFrame.h"

class RecordSet;
class SQLitePreparedStatement;

// The preset documentation report: every documented preset in preset order,
// each page headed by the preset's header block and a "CHANNELS" title, then
// up to four of its channel entries (caption, notes, annotated photo) in two
// columns and two rows; a preset with more entries continues on further pages
// that repeat the header. A second entry row that would end below the page
// (a landscape page) goes to a continuation page instead.
//
// Photos are drawn with their annotation once, off-screen, and kept in the
// document as JPEG bytes. Decoding camera photos is most of the work, so the
// report reads a few presets ahead and composites their photos on a pool of
// threads while it lays out the pages in order; each result goes to the item
// of its own row, so the document is the same as one built photo by photo.
// Only the rows of that look-ahead are in memory at a time, so a show of
// large photos never sits in memory whole.
class rptPresetDoc : public CodeReportFrame {
public:
    explicit rptPresetDoc(std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});
    rptPresetDoc(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});

    void CreateReport() override;

    // One channel row's entry at (0, 0): 231 wide, its items 196 high; nil
    // without a row.
    RKT_Doriza::GroupItemPtr CreateChannelItem(RecordSet* row);
    // The header block of the preset row with its top at y0: 344 high; nil
    // without a row.
    RKT_Doriza::GroupItemPtr CreatePresetHeader(RecordSet* row, double y0);
    // "FIX " or "CH " and the preset's numbers with runs as ranges; "No
    // Channels" for an empty UUID.
    QString BuildPresetChannelString(const QString& uuid);
    // A page with the header block and the title; y ends just below the title.
    RKT_Doriza::PagePtr CreatePage(RecordSet* row, double& y);

protected:
    void CreateStyles() override;

private:
    class PhotoCompositor;
    struct PreparedPreset;

    std::shared_ptr<RecordSet> selectRow(int64_t rowID);
    // Reads the preset's row and its channel rows and hands their photos to the compositor.
    PreparedPreset preparePreset(int64_t presetID, SQLitePreparedStatement& channelKeys);
    // The pages of one preset, in the document's order.
    void appendPresetPages(const PreparedPreset& prepared);
    // The row's composite: the compositor's while the report runs, else made here.
    FwPicture photoFor(RecordSet* row);
    // The composite of a row's stored photo and its annotation, encoded; none
    // without a photo.
    static FwPicture annotatedPhoto(RecordSet* row);

    // Set while CreateReport runs.
    PhotoCompositor* mPhotos = nullptr;

    RKT_Doriza::StyleSetPtr oStylePresetID;
    RKT_Doriza::StyleSetPtr oStyleInfo;
    RKT_Doriza::StyleSetPtr oStyleInfoBold;
    RKT_Doriza::StyleSetPtr oStyleCornerPresetID;
    RKT_Doriza::StyleSetPtr oStyleCornerPresetType;
};
