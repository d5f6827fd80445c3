#pragma once
// One report of the stream (tags 3 and 5): what its sections and objects refer to by index.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "tslv.h"
#include "vellumark.h"

class CQLDImage;
class CQLDReportObject;
class CQLDTotallerNodeID;
class CQLDSectionObject;

class CQLDReport {
public:
    CQLDReport();
    virtual ~CQLDReport();

    BOOL Read(ITSLVReader* reader);

    void AddReportObject(std::unique_ptr<CQLDReportObject> definition);
    // Definition i in filing order and TRUE; FALSE when i is out of range.
    BOOL GetReportObject(int i, CQLDReportObject** out) const;
    void AddTotallerNodeID(std::unique_ptr<CQLDTotallerNodeID> nodeId);
    void AddSectionObject(std::unique_ptr<CQLDSectionObject> section);
    // Node id i and TRUE; FALSE when i is out of range.
    BOOL GetTotallerNodeID(int i, CQLDTotallerNodeID** out) const;
    // Section definition i, or null out of range; TRUE in both cases.
    BOOL GetSectionObject(int i, CQLDSectionObject** out) const;

    // The picture tables: 1 bitmaps and JPEG pictures, 2 enhanced metafiles, 3 Flash movies.
    // An image of an id already in its table takes the place of the earlier one.
    enum ImageTable { kBitmapTable = 1, kMetafileTable = 2, kFlashTable = 3 };
    static ImageTable TableOf(MwImageFormatEnum kind);
    void AddImage(std::unique_ptr<CQLDImage> image);
    // The image of that table with the id, and TRUE; FALSE when there is none.
    BOOL GetBitmapImage(USHORT id, CQLDImage** out) const { return FindImage(bitmaps_, id, out); }
    BOOL GetMetafileImage(USHORT id, CQLDImage** out) const { return FindImage(metafiles_, id, out); }
    BOOL GetFlashImage(USHORT id, CQLDImage** out) const { return FindImage(movies_, id, out); }

private:
    using Images = std::map<USHORT, std::unique_ptr<CQLDImage>>;
    static BOOL FindImage(const Images& table, USHORT id, CQLDImage** out);

    USHORT first_ = 0, second_ = 0;
    std::vector<std::unique_ptr<CQLDReportObject>> definitions_;
    std::vector<std::unique_ptr<CQLDTotallerNodeID>> nodeIds_;
    std::vector<std::unique_ptr<CQLDSectionObject>> sectionObjects_;
    Images bitmaps_, metafiles_, movies_;
};
