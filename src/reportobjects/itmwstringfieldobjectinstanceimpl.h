#pragma once
// The string-field layer on the text layer: the name, kind, value type and constancy of the
// field that the text shows. The text itself still comes from the paragraphs alone.
#include <windows.h>
#include <msxml2.h>

#include "src/reportobjects/fieldproperties.h"
#include "src/reportobjects/itmwtextobjectinstanceimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/XmlUtil.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWStringFieldObjectInstanceImpl
    : public FieldProperties<ITMWTextObjectInstanceImpl<T, Kind, Main>, ITMWStringFieldObjectInstance,
                             ITMWStringFieldObjectInstanceEx> {
    using Text = ITMWTextObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWStringFieldObjectInstance and its companion come whole from FieldProperties; a string
    // field drills down as the field objects do, where a text object never does.

    HRESULT CopyOrCompareLayer(ITMWStringFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode) {
        HRESULT hr = Text::CopyOrCompareLayer(other, deep, result, mode);
        if (Text::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<ITMWStringFieldObjectInstance> walk(other, deep, result, mode);
        WalkStringField(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            Text::SerializeLayer(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkStringField(walk);
            this->fieldName_.PointAtOwned();
            return;
        }
        formatting_xml::RefreshOwned(this->fieldName_);
        Text::SerializeLayer(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkStringField(walk);
    }

protected:
    ITMWStringFieldObjectInstanceImpl() = default;

private:
    template <class V>
    void WalkStringField(V& v) {
        this->WalkFieldName(v);
        this->WalkIsConstantField(v);
        this->WalkFieldKinds(v);
    }
};
