#include "src/QLDObjectModel/QLDPageObjectInstance.h"

#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"

CQLDPageObjectInstance::CQLDPageObjectInstance() = default;
CQLDPageObjectInstance::~CQLDPageObjectInstance() = default;

BOOL CQLDPageObjectInstance::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadRectangle(&top_, &bottom_, &left_, &right_, &missing));
    QLD_READ(reader->ReadLong(&pageNumber_, &missing));
    QLD_READ(reader->ReadLong(&lastPageNumber_, &missing));
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    isLastPage_ = qld::Bit(flags, 0);
    isLastPageKnown_ = qld::Bit(flags, 1);
    isPageComplete_ = qld::Bit(flags, 2) || qld::Bit(flags, 3);
    QLD_READ(reader->ReadWord(&unused_, &missing));
    QLD_READ(reader->ReadSize(&secondWidth_, &secondHeight_, &missing));
    return TRUE;
}

void CQLDPageObjectInstance::AddSection(std::unique_ptr<CQLDSectionInstance> section) {
    sections_.push_back(std::move(section));
}
