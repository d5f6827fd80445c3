/*
 * Adds the field name on top of the common record and the image layer, for copying, comparing and
 * XML alike. Each operation runs the lower layers first and then passes its own walker to
 * WalkBlob.
 */
#include "src/reportobjects/BlobFieldObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CBlobFieldObjectInstance::kInterfaces =
    InterfaceTable<CBlobFieldObjectInstance, ITMWBlobFieldObjectInstance, ITMWFieldObjectInstanceEx,
                   ITMWGraphicObjectInstance, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// The one list of this layer's own properties. Both walkers go through it, so a property added
// here is copied, compared, saved and loaded together.
template <class V>
void CBlobFieldObjectInstance::WalkBlob(V& v) {
    using I = ITMWBlobFieldObjectInstance;
    v.String(L"FieldName", fieldName_, &I::get_FieldName, &I::put_FieldName);
}

HRESULT CBlobFieldObjectInstance::CopyOrCompareLayer(ITMWBlobFieldObjectInstance* other, VARIANT_BOOL deep,
                                                     VARIANT_BOOL* result, CopyOrCompareMode mode) {
    // The lower layers may already settle the outcome, by an error or by a difference found; then
    // the name is not visited.
    HRESULT hr = CopyOrCompareGraphic(other, deep, result, mode);
    if (Stopped(hr, result, mode)) return hr;
    CopyCompareWalk<ITMWBlobFieldObjectInstance> walk(other, deep, result, mode);
    WalkBlob(walk);
    return walk.Result();
}

// A save writes the name that the getters return: the owned copy follows a name set through
// the companion interface.
void CBlobFieldObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    // The refresh comes before the walk so that the walk sees the current name. It is left out on
    // a load, where the name comes from the element.
    SerializeOverLayers(
        element, load, context, [&](bool loading) { SerializeImageXml(element, loading, context); },
        [&](auto& walk) {
            if (!load) formatting_xml::RefreshOwned(fieldName_);
            WalkBlob(walk);
        });
}

VELLUMARK_CLASS_CREATOR(BlobFieldObjectInstance, comkit::Creator<CBlobFieldObjectInstance>)
