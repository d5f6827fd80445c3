#include "src/QLDObjectModel/QLDReportPartBookmark.h"

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "src/base/ActivationScope.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDReportPartBookmark::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ_STRING(reader, arena, &reportURI_);
    QLD_READ_STRING(reader, arena, &name_);
    QLD_READ_STRING(reader, arena, &dataContext_);
    return TRUE;
}

BOOL CQLDReportPartBookmark::CreateObject(ITMWReportPartBookmark** out) const {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportPartID> id;
    CHECK_HR(ActivationScope::CreateInstance(outside::CLSID_ReportPartID, CLSCTX_ALL, IID_ITMWReportPartID, id.PutVoid()),
             L"ReportPartID");
    comkit::Bstr name(name_), dataContext(dataContext_);
    THROW_IF_FAILED(id->put_Name(name.Get()));
    THROW_IF_FAILED(id->put_DataContext(dataContext.Get()));
    comkit::ComPtr<ITMWReportPartBookmark> bookmark;
    CHECK_HR(ActivationScope::CreateInstance(outside::CLSID_ReportPartBookmark, CLSCTX_ALL, IID_ITMWReportPartBookmark,
                                             bookmark.PutVoid()),
             L"ReportPartBookmark");
    comkit::Bstr reportURI(reportURI_);
    THROW_IF_FAILED(bookmark->put_ReportURI(reportURI.Get()));
    THROW_IF_FAILED(bookmark->put_ReportPartID(id.Get()));
    *out = bookmark.Detach();
    return TRUE;
}
