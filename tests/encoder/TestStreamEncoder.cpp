#include "TestStreamEncoder.h"

#include <cwchar>
#include <new>

#include "comkit/SimpleServer.h"

using namespace streamtest;

const comkit::InterfaceEntry CTestStreamEncoder::kInterfaces[] = {
    comkit::Expose<CTestStreamEncoder, IVellumarkStreamEncoder>(),
    comkit::Expose<CTestStreamEncoder, IDispatch, IVellumarkStreamEncoder>(),
    {nullptr, nullptr},
};

namespace {

std::wstring TextOf(BSTR s) { return s ? std::wstring(s, SysStringLen(s)) : std::wstring(); }

bool IsOmitted(const VARIANT& v) {
    return V_VT(&v) == VT_EMPTY || (V_VT(&v) == VT_ERROR && V_ERROR(&v) == DISP_E_PARAMNOTFOUND);
}

HRESULT AsLong(const VARIANT& v, LONG* out) {
    VARIANT converted;
    VariantInit(&converted);
    HRESULT hr = VariantChangeType(&converted, const_cast<VARIANT*>(&v), 0, VT_I4);
    if (SUCCEEDED(hr)) *out = V_I4(&converted);
    return hr;
}

// "4,0,12" as child indexes; "" for none.
bool ParsePath(BSTR text, std::vector<int32_t>* path) {
    std::wstring p = TextOf(text);
    for (const wchar_t* s = p.c_str(); *s;) {
        wchar_t* next = nullptr;
        path->push_back(int32_t(std::wcstol(s, &next, 10)));
        if (next == s) return false;
        s = *next == L',' ? next + 1 : next;
    }
    return true;
}

const MinimalPage kMinimal;

}  // namespace

// A misuse of the encoder (an unclosed record, a nested one) fails the call.
template <class Step>
HRESULT CTestStreamEncoder::Guard(Step&& step) {
    try {
        step();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

STDMETHODIMP CTestStreamEncoder::Begin(LONG tag) { return Guard([&] { encoder_.begin(uint16_t(tag)); }); }
STDMETHODIMP CTestStreamEncoder::End() { return Guard([&] { encoder_.end(); }); }
STDMETHODIMP CTestStreamEncoder::Byte(LONG value) { return Guard([&] { encoder_.u8(uint8_t(value)); }); }
STDMETHODIMP CTestStreamEncoder::Word(LONG value) { return Guard([&] { encoder_.u16(uint16_t(value)); }); }
STDMETHODIMP CTestStreamEncoder::Long(LONG value) { return Guard([&] { encoder_.i32(value); }); }
STDMETHODIMP CTestStreamEncoder::Str(BSTR text) { return Guard([&] { encoder_.str(TextOf(text)); }); }
STDMETHODIMP CTestStreamEncoder::NullStr() { return Guard([&] { encoder_.nullStr(); }); }
STDMETHODIMP CTestStreamEncoder::Record(LONG tag) { return Guard([&] { encoder_.record(uint16_t(tag)); }); }
STDMETHODIMP CTestStreamEncoder::EndTag() { return Guard([&] { encoder_.endTag(); }); }
STDMETHODIMP CTestStreamEncoder::Header(LONG tag, LONG declaredLength) {
    return Guard([&] { encoder_.header(uint16_t(tag), uint32_t(declaredLength)); });
}
STDMETHODIMP CTestStreamEncoder::Garbage(LONG count) {
    if (count < 0) return E_INVALIDARG;
    return Guard([&] { encoder_.garbage(size_t(count)); });
}
STDMETHODIMP CTestStreamEncoder::Truncate(LONG length) {
    if (length < 0) return E_INVALIDARG;
    return Guard([&] {
        Encoder cut;
        auto bytes = encoder_.truncated(size_t(length));
        cut.bytes(bytes.data(), bytes.size());
        encoder_ = cut;
    });
}
STDMETHODIMP CTestStreamEncoder::get_Length(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = LONG(encoder_.data().size());
    return S_OK;
}
STDMETHODIMP CTestStreamEncoder::get_Data(VARIANT* pVal) {
    if (!pVal) return E_POINTER;
    VariantInit(pVal);
    SAFEARRAY* a = ToSafeArray(encoder_.data());
    if (!a) return E_OUTOFMEMORY;
    V_VT(pVal) = VT_ARRAY | VT_UI1;
    V_ARRAY(pVal) = a;
    return S_OK;
}
STDMETHODIMP CTestStreamEncoder::get_Stream(IUnknown** pVal) {
    if (!pVal) return E_POINTER;
    *pVal = ToHGlobalStream(encoder_.data());
    return *pVal ? S_OK : E_OUTOFMEMORY;
}
STDMETHODIMP CTestStreamEncoder::Clear() {
    encoder_ = Encoder();
    return S_OK;
}

STDMETHODIMP CTestStreamEncoder::Report() { return Guard([&] { kMinimal.report.write(encoder_); }); }
STDMETHODIMP CTestStreamEncoder::Formats() {
    return Guard([&] {
        kMinimal.fontColor.write(encoder_);
        kMinimal.objectFormat.write(encoder_);
        kMinimal.adornment.write(encoder_);
    });
}
STDMETHODIMP CTestStreamEncoder::Page(LONG width, LONG height, LONG top, LONG bottom, LONG left, LONG right,
                                      LONG pageNumber, LONG lastPageNumber, LONG flags) {
    PageRecord p;
    p.width = width;
    p.height = height;
    p.top = top;
    p.bottom = bottom;
    p.left = left;
    p.right = right;
    p.pageNumber = pageNumber;
    p.lastPageNumber = lastPageNumber;
    p.flags = uint8_t(flags);
    return Guard([&] { p.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::Section(LONG x, LONG y, LONG width, LONG height, LONG color, LONG kindByte,
                                         VARIANT nodeIdIndex) {
    SectionRecord s;
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    s.color = uint32_t(color);
    s.code = uint8_t(kindByte & 0x7F);
    s.underlay = (kindByte & 0x80) != 0;
    if (!IsOmitted(nodeIdIndex)) {
        LONG index = 0;
        HRESULT hr = AsLong(nodeIdIndex, &index);
        if (FAILED(hr)) return hr;
        s.nodeId = uint16_t(index);
    }
    return Guard([&] { s.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::PrinterInfo(BSTR driver, LONG orientation, LONG paperSize, LONG paperWidth,
                                             LONG paperLength, VARIANT flags) {
    PrinterInfoRecord p;
    p.driver = TextOf(driver);
    p.orientation = uint16_t(orientation);
    p.paperSize = uint16_t(paperSize);
    p.paperWidth = uint16_t(paperWidth);
    p.paperLength = uint16_t(paperLength);
    if (!IsOmitted(flags)) {
        LONG f = 0;
        HRESULT hr = AsLong(flags, &f);
        if (FAILED(hr)) return hr;
        p.flags = uint8_t(f);
    }
    return Guard([&] { p.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::ReportOptions(LONG flags) {
    ReportOptionsRecord r;
    r.flags = uint8_t(flags);
    return Guard([&] { r.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::ViewContext(BSTR groupPath, BSTR groupName, LONG drillDownLevel, BSTR reportName,
                                             LONG containingPageNumber, BSTR containingGroupPath,
                                             BSTR containingGroupName, LONG xOffset, LONG yOffset) {
    ViewContextRecord v;
    v.groupPath = TextOf(groupPath);
    v.groupName = TextOf(groupName);
    v.drillDownLevel = uint16_t(drillDownLevel);
    v.reportName = TextOf(reportName);
    v.containingPageNumber = containingPageNumber;
    v.containingGroupPath = TextOf(containingGroupPath);
    v.containingGroupName = TextOf(containingGroupName);
    v.xOffset = xOffset;
    v.yOffset = yOffset;
    return Guard([&] { v.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::DebugInformation(LONG printJobId, LONG processId, BSTR dataDateTimeStamp,
                                                  LONG debugRecordId) {
    DebugInformationRecord d;
    d.printJobId = uint16_t(printJobId);
    d.processId = processId;
    d.dataDateTimeStamp = TextOf(dataDateTimeStamp);
    d.debugRecordId = uint32_t(debugRecordId);
    return Guard([&] { d.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::TotallerNodeID(BSTR path, BSTR groupName, VARIANT groupNamePath) {
    TotallerNodeIDRecord t;
    if (!ParsePath(path, &t.path)) return E_INVALIDARG;
    t.groupName = TextOf(groupName);
    if (!IsOmitted(groupNamePath)) {
        if (V_VT(&groupNamePath) != VT_BSTR) return E_INVALIDARG;
        t.groupNamePath = Text(TextOf(V_BSTR(&groupNamePath)));
    }
    return Guard([&] { t.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::MinimalPageHead() {
    streamtest::MinimalPage head = kMinimal;
    head.sections.clear();
    head.endTag = false;
    return Guard([&] { encoder_.append(head.encode()); });
}
STDMETHODIMP CTestStreamEncoder::MinimalPage() { return Guard([&] { encoder_.append(kMinimal.encode()); }); }

STDMETHODIMP CTestStreamEncoder::TreeHeader(LONG levelCount, LONG visibleMask, LONG rootChildren) {
    TreeHeaderRecord h{uint16_t(levelCount), uint32_t(visibleMask), rootChildren};
    return Guard([&] { h.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::GroupNode(BSTR path, BSTR groupName, LONG numberOfChildren,
                                           VARIANT levelInHierarchy) {
    GroupNodeRecord n;
    n.path.clear();
    if (!ParsePath(path, &n.path)) return E_INVALIDARG;
    n.name = TextOf(groupName);
    n.children = numberOfChildren;
    if (!IsOmitted(levelInHierarchy)) {
        LONG level = 0;
        if (FAILED(AsLong(levelInHierarchy, &level))) return E_INVALIDARG;
        n.levelInHierarchy = uint16_t(level);
    }
    return Guard([&] { n.write(encoder_); });
}
STDMETHODIMP CTestStreamEncoder::HierarchyOptions(LONG optionWord, VARIANT flags) {
    HierarchyOptionsRecord o;
    o.optionWord = uint16_t(optionWord);
    if (!IsOmitted(flags)) {
        LONG value = 0;
        if (FAILED(AsLong(flags, &value))) return E_INVALIDARG;
        o.flags = uint8_t(value);
    }
    return Guard([&] { o.write(encoder_); });
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&CLSID_VellumarkTestStreamEncoder, &comkit::Creator<CTestStreamEncoder>::CreateInstance, 101},
};
}  // namespace

const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_VellumarkTestEncoderLib, {1, 0}};
