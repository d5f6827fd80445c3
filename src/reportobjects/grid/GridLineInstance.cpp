#include "src/reportobjects/grid/GridLineInstance.h"

#include "src/base/ClassTable.h"

STDMETHODIMP CGridLineInstance::get_GridLineType(MwGridLineEnum* pVal) { return comkit::GetValue(gridLineType_, pVal); }
STDMETHODIMP CGridLineInstance::put_GridLineType(MwGridLineEnum newVal) {
    return comkit::SetValue(gridLineType_, newVal);
}

HRESULT CGridLineInstance::CopyOrCompareOwn(ITMWGridLineInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                            CopyOrCompareMode mode) {
    using I = ITMWGridLineInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(gridLineType_, &I::get_GridLineType, &I::put_GridLineType)
        .Result();
}

void CGridLineInstance::SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    const _xml_util::CEnumXmlTag* types = _xml_util::CGridLineTypeEnumTagMap::Instance();
    if (load) {
        _xml_util::ReadEnumElement(element, L"GridLineType", types, &gridLineType_);
    } else {
        _xml_util::WriteEnumElement(element, L"GridLineType", types, gridLineType_, context);
    }
}

VELLUMARK_CLASS_CREATOR(GridLineInstance, comkit::Creator<CGridLineInstance>)
