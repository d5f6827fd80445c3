#include "src/QLDObjectModel/QLDSectionInstance.h"

#include "comkit/Property.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportObjectInstance.h"
#include "src/QLDObjectModel/QLDSectionObject.h"
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"
#include "src/QLDObjectModel/QLDTotallerNodeID.h"
#include "src/page/SectionInstance.h"
#include "src/base/StringArena.h"

namespace {

const LONG kGroupHeader = 3, kGroupFooter = 5;

}  // namespace

CQLDSectionInstance::CQLDSectionInstance() { objects_.reserve(100); }
CQLDSectionInstance::~CQLDSectionInstance() = default;

void CQLDSectionInstance::AddObjectInstance(std::unique_ptr<CQLDReportObjectInstance> instance) {
    objects_.push_back(std::move(instance));
}

BOOL CQLDSectionInstance::GetObjectInstance(int i, CQLDReportObjectInstance** out) const {
    if (i < 0 || static_cast<size_t>(i) >= objects_.size()) return FALSE;
    *out = objects_[i].get();
    return TRUE;
}

BOOL CQLDSectionInstance::GetLastObjectInstance(CQLDReportObjectInstance** out) const {
    if (objects_.empty()) return FALSE;
    *out = objects_.back().get();
    return TRUE;
}

LONG CQLDSectionInstance::KindOfCode(BYTE code) {
    switch (code) {
    case 1: return kGroupHeader;
    case 2: return kGroupFooter;
    case 4: return 1;   // report header
    case 8: return 8;   // report footer
    case 16: return 2;  // page header
    case 32: return 7;  // page footer
    case 64: return 4;  // detail
    default: return 0;
    }
}

BOOL CQLDSectionInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    arena_ = arena;
    QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadUInt32(&backgroundColor_, &missing));
    BYTE kindByte = 0;
    QLD_READ(reader->ReadByte(&kindByte, &missing));
    kind_ = KindOfCode(kindByte & 0x7F);
    underlay_ = qld::Bit(kindByte, 7);

    // Without a current report the indexes are read and nothing is looked up.
    CQLDReport* report = nullptr;
    factory->GetCurrentReport(&report);
    auto lookUpNodeId = [&](USHORT index) {
        return !report || report->GetTotallerNodeID(index, &nodeId_);
    };

    USHORT index = 0;
    if (kind_ == kGroupHeader || kind_ == kGroupFooter) {
        QLD_READ(reader->ReadWord(&index, &missing));
        if (!lookUpNodeId(index)) return FALSE;
    }
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (report) report->GetSectionObject(index, &sectionObject_);
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!factory->GetSectionOptions(index, &options_)) return FALSE;
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    if (qld::Bit(flags, 0)) {
        // Looked up, so that it must exist, and kept by nothing.
        CQLDTotallerNodeID* extra = nullptr;
        QLD_READ(reader->ReadWord(&index, &missing));
        if (report && !report->GetTotallerNodeID(index, &extra)) return FALSE;
    }
    if (qld::Bit(flags, 1)) {
        QLD_READ(reader->ReadWord(&index, &missing));
        if (!lookUpNodeId(index)) return FALSE;
    }
    return TRUE;
}

BOOL CQLDSectionInstance::CreateObject(ITMWSectionInstance** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CSectionInstance>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CSectionInstance>::Create(&object));
    comkit::ComPtr<ITMWSectionInstance> section(object);
    comkit::ComPtr<ITMWSectionInstanceEx> sectionEx;
    THROW_IF_FAILED(section.As(sectionEx));
    // Its texts stay in the stream's arena, which the section keeps for as long as it lives.
    object->HoldArena(arena_);
    THROW_IF_FAILED(section->put_OffsetInPageX(x_));
    THROW_IF_FAILED(section->put_OffsetInPageY(y_));
    THROW_IF_FAILED(section->put_Width(width_));
    THROW_IF_FAILED(section->put_Height(height_));
    THROW_IF_FAILED(section->put_BackgroundColor(backgroundColor_));
    THROW_IF_FAILED(section->put_Kind(static_cast<QvAreaSectionKindEnum>(kind_)));
    THROW_IF_FAILED(section->put_EnableUnderlaySection(comkit::ToVariantBool(underlay_)));
    // The section's report objects carry its group's name and data context.
    const wchar_t* dataContext = nullptr;
    LPWSTR groupName = nullptr;
    if (nodeId_) {
        comkit::ComPtr<ITMWGroupTreeNodeID> id;
        if (!nodeId_->CreateObject(id.Put())) return FALSE;
        THROW_IF_FAILED(section->put_GroupTreeNodeID(id.Get()));
        dataContext = nodeId_->GetDataContextText();
        comkit::ComPtr<ITMWGroupTreeNodeIDEx> idEx;
        THROW_IF_FAILED(id.As(idEx));
        THROW_IF_FAILED(idEx->getGroupName(&groupName));
    }
    if (sectionObject_) THROW_IF_FAILED(sectionEx->setSectionName(const_cast<LPWSTR>(sectionObject_->Name())));
    if (options_) {
        if (options_->StyleSheet())
            THROW_IF_FAILED(sectionEx->setStyleSheetName(const_cast<LPWSTR>(options_->StyleSheet()->Name())));
        THROW_IF_FAILED(section->put_OverriddenInfo(static_cast<LONG>(options_->OverriddenInfo())));
    }
    comkit::ComPtr<ITMWReportObjectInstances> objects;
    THROW_IF_FAILED(section->get_ReportObjectInstances(objects.Put()));
    if (!objects) return FALSE;
    for (const auto& record : objects_) {
        comkit::ComPtr<ITMWReportObjectInstance> object;
        if (!record->CreateObject(object.Put())) return FALSE;
        comkit::ComPtr<ITMWReportObjectInstanceEx> objectEx;
        THROW_IF_FAILED(object.As(objectEx));
        THROW_IF_FAILED(objectEx->setGroupName(groupName));
        THROW_IF_FAILED(objectEx->setDataContext(const_cast<LPWSTR>(dataContext)));
        LPWSTR groupNamePath = nullptr;
        THROW_IF_FAILED(sectionEx->getGroupNamePath(&groupNamePath));
        THROW_IF_FAILED(objectEx->setGroupNamePath(groupNamePath));
        THROW_IF_FAILED(objects->Add(object.Get()));
    }
    *out = section.Detach();
    return TRUE;
}
