#include "src/QLDObjectModel/QLDReport.h"

#include "src/QLDObjectModel/QLDImage.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReportObject.h"
#include "src/QLDObjectModel/QLDSectionObject.h"
#include "src/QLDObjectModel/QLDTotallerNodeID.h"

CQLDReport::CQLDReport() = default;
CQLDReport::~CQLDReport() = default;

BOOL CQLDReport::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&first_, &missing));
    QLD_READ(reader->ReadWord(&second_, &missing));
    return TRUE;
}

void CQLDReport::AddReportObject(std::unique_ptr<CQLDReportObject> definition) {
    definitions_.push_back(std::move(definition));
}

BOOL CQLDReport::GetReportObject(int i, CQLDReportObject** out) const {
    if (i < 0 || static_cast<size_t>(i) >= definitions_.size()) return FALSE;
    *out = definitions_[i].get();
    return TRUE;
}

void CQLDReport::AddTotallerNodeID(std::unique_ptr<CQLDTotallerNodeID> nodeId) { nodeIds_.push_back(std::move(nodeId)); }

void CQLDReport::AddSectionObject(std::unique_ptr<CQLDSectionObject> section) {
    sectionObjects_.push_back(std::move(section));
}

BOOL CQLDReport::GetTotallerNodeID(int i, CQLDTotallerNodeID** out) const {
    if (i < 0 || static_cast<size_t>(i) >= nodeIds_.size()) return FALSE;
    *out = nodeIds_[i].get();
    return TRUE;
}

BOOL CQLDReport::GetSectionObject(int i, CQLDSectionObject** out) const {
    *out = i >= 0 && static_cast<size_t>(i) < sectionObjects_.size() ? sectionObjects_[i].get() : nullptr;
    return TRUE;
}

CQLDReport::ImageTable CQLDReport::TableOf(MwImageFormatEnum kind) {
    switch (kind) {
    case mwImageFormatEnhancedMetafile: return kMetafileTable;
    case mwImageFormatSWF: return kFlashTable;
    default: return kBitmapTable;
    }
}

void CQLDReport::AddImage(std::unique_ptr<CQLDImage> image) {
    const ImageTable which = TableOf(image->Kind());
    Images& table = which == kMetafileTable ? metafiles_ : which == kFlashTable ? movies_ : bitmaps_;
    table[image->Id()] = std::move(image);
}

BOOL CQLDReport::FindImage(const Images& table, USHORT id, CQLDImage** out) {
    auto found = table.find(id);
    if (found == table.end()) return FALSE;
    *out = found->second.get();
    return TRUE;
}
