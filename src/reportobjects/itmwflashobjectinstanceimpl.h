#pragma once
// The Flash layer on the image layer: the SWF file's location, the parameter names and values
// that the page reader hands over as borrowed lists and that clients read as string
// collections built on first use, and whether the content is embedded (the picture of the
// image layer then carries it).
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/base/ActivationScope.h"
#include "src/reportobjects/itmwgraphicobjectinstanceimpl.h"
#include "src/reportobjects/stringlists.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWFlashObjectInstanceImpl : public ITMWGraphicObjectInstanceImpl<T, Kind, Main>,
                                    public ITMWFlashObjectInstanceEx,
                                    public IMWFlashParametersTarget {
    using Graphic = ITMWGraphicObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWFlashObjectInstance
    STDMETHODIMP get_SWFLocation(BSTR* pVal) override { return swfLocation_.Copy(pVal); }
    STDMETHODIMP put_SWFLocation(BSTR newVal) override { return formatting_xml::SetReported(swfLocation_, newVal); }
    STDMETHODIMP get_ParamNames(StringCollection** pVal) override { return GetParams(names_, pVal); }
    STDMETHODIMP put_ParamNames(StringCollection*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ParamValues(StringCollection** pVal) override { return GetParams(values_, pVal); }
    STDMETHODIMP put_ParamValues(StringCollection*) override { return E_NOTIMPL; }
    STDMETHODIMP get_IsEmbedded(VARIANT_BOOL* pVal) override { return comkit::GetValue(isEmbedded_, pVal); }
    STDMETHODIMP put_IsEmbedded(VARIANT_BOOL newVal) override { return comkit::SetValue(isEmbedded_, newVal); }

    // ITMWFlashObjectInstanceEx: borrowed texts and lists, never copied or freed; a
    // collection already built does not follow a new list.
    STDMETHODIMP getSWFLocation(LPWSTR* pVal) override { return swfLocation_.Lend(pVal); }
    STDMETHODIMP setSWFLocation(LPWSTR newVal) override { return swfLocation_.Borrow(newVal); }
    STDMETHODIMP getParamNames(_MWStringListNode** pVal) override { return comkit::GetValue(names_.list, pVal); }
    STDMETHODIMP setParamNames(_MWStringListNode* newVal) override { return SetParamList(names_, newVal); }
    STDMETHODIMP getParamValues(_MWStringListNode** pVal) override { return comkit::GetValue(values_.list, pVal); }
    STDMETHODIMP setParamValues(_MWStringListNode* newVal) override { return SetParamList(values_, newVal); }
    STDMETHODIMP getIsEmbedded(VARIANT_BOOL* pVal) override { return comkit::GetValue(isEmbedded_, pVal); }
    STDMETHODIMP setIsEmbedded(VARIANT_BOOL newVal) override { return comkit::SetValue(isEmbedded_, newVal); }

    // IMWFlashParametersTarget: a copy's road for the collections (shared or cloned by the
    // source; none when the source had not built one) and for the lists to build them from.
    STDMETHODIMP TakeParamNames(StringCollection* names) override {
        names_.collection = names;
        return S_OK;
    }
    STDMETHODIMP TakeParamValues(StringCollection* values) override {
        values_.collection = values;
        return S_OK;
    }
    STDMETHODIMP TakeParamNameList(const _MWStringListNode* names) override { return TakeParamList(names_, names); }
    STDMETHODIMP TakeParamValueList(const _MWStringListNode* values) override {
        return TakeParamList(values_, values);
    }

    // The record and the image layer first, then the Flash members. The source's collections
    // are built before they are handed over, so that a copy carries what a compare reads; but
    // a deep copy into an object of this library hands over the list of a collection not built
    // yet, and a compare of two objects of this class, neither holding a collection, compares
    // the lists (the collections' class must be there all the same).
    HRESULT CopyOrCompareLayer(Main* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareGraphic(other, deep, result, mode);
        if (Graphic::Stopped(hr, result, mode)) return hr;
        using I = ITMWFlashObjectInstance;
        comkit::ComPtr<IMWFlashParametersTarget> target;
        if (mode == kCopy && deep) other->QueryInterface(IID_IMWFlashParametersTarget, target.PutVoid());
        ITMWFlashObjectInstanceImpl* same = mode == kCompare ? OfSameClass(this, other) : nullptr;
        CopyCompareWalk<I> walk(other, deep, result, mode);
        walk.String(L"SWFLocation", swfLocation_, &I::get_SWFLocation, &I::put_SWFLocation);
        const bool namesByList = ParamsByList(walk, names_, same ? &same->names_ : nullptr, target.Get());
        walk.HandedObject(L"ParamNames", names_.collection, &I::get_ParamNames, &HandParamNames, namesByList);
        const bool valuesByList = ParamsByList(walk, values_, same ? &same->values_ : nullptr, target.Get());
        walk.HandedObject(L"ParamValues", values_.collection, &I::get_ParamValues, &HandParamValues, valuesByList);
        if (walk.Done()) return walk.Result();
        if (target && namesByList) hr = target->TakeParamNameList(names_.Source());
        if (SUCCEEDED(hr) && target && valuesByList) hr = target->TakeParamValueList(values_.Source());
        if (FAILED(hr)) return hr;
        if (mode == kCopy) return other->put_IsEmbedded(isEmbedded_);
        VARIANT_BOOL theirs = VARIANT_FALSE;
        hr = other->get_IsEmbedded(&theirs);
        if (SUCCEEDED(hr) && (theirs != VARIANT_FALSE) != (isEmbedded_ != VARIANT_FALSE)) *result = VARIANT_FALSE;
        return hr;
    }

    // The record's and the image layer's elements, then "SWFLocation", "ParamNames",
    // "ParamValues" and "IsEmbedded". The borrowed lists are never saved.
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        SerializeOverLayers(
            element, load, context, [&](bool loading) { this->SerializeImageXml(element, loading, context); },
            [&](auto& walk) {
                if (!load) {
                    formatting_xml::RefreshOwned(swfLocation_);
                    EnsureParamCollection(names_);
                    EnsureParamCollection(values_);
                }
                WalkFlash(walk);
            });
        // A document without the element is of content that was not embedded.
        if (load) {
            formatting_xml::ReadFlag(element, L"IsEmbedded", &isEmbedded_);
        } else {
            _xml_util::WriteBoolElement(element, L"IsEmbedded", isEmbedded_ != VARIANT_FALSE);
        }
    }

protected:
    ITMWFlashObjectInstanceImpl() = default;

private:
    using ParamList = StringListCollection;

    // Before a step over a parameter collection: true when the step goes by the lists (a
    // compare of them is made here), else the collection is built first.
    bool ParamsByList(CopyCompareWalk<ITMWFlashObjectInstance>& walk, ParamList& mine, ParamList* theirs,
                      IMWFlashParametersTarget* target) {
        if (walk.Done()) return false;
        if (!mine.GoesByListWith(theirs, target != nullptr)) {
            EnsureParamCollection(mine);
            return false;
        }
        HRESULT hr = ActivationScope::CheckClass(outside::CLSID_StringCollection, CLSCTX_ALL);
        if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(StringCollection)));
        if (theirs && !ParamList::SameStrings(mine.Source(), theirs->Source())) walk.MarkDifferent();
        return true;
    }

    HRESULT SetParamList(ParamList& params, _MWStringListNode* list) {
        return COM_BOUNDARY([&]() -> HRESULT {
            if (params.BuildsBeforeNewList()) EnsureParamCollection(params);
            params.list = list;
            return S_OK;
        });
    }
    HRESULT TakeParamList(ParamList& params, const _MWStringListNode* list) {
        return COM_BOUNDARY([&]() -> HRESULT {
            params.TakeCopyToBuildFrom(list);
            return S_OK;
        });
    }

    template <class V>
    void WalkFlash(V& v) {
        using I = ITMWFlashObjectInstance;
        v.String(L"SWFLocation", swfLocation_, &I::get_SWFLocation, &I::put_SWFLocation);
        v.HandedObject(L"ParamNames", names_.collection, &I::get_ParamNames, &HandParamNames);
        v.HandedObject(L"ParamValues", values_.collection, &I::get_ParamValues, &HandParamValues);
    }

    HRESULT GetParams(ParamList& params, StringCollection** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        return COM_BOUNDARY([&]() -> HRESULT {
            EnsureParamCollection(params);
            return params.collection.CopyTo(out);
        });
    }

    // Clients cannot set the collections; objects of this library take them through their
    // internal interface, any other object through its setter.
    static HRESULT HandParamNames(ITMWFlashObjectInstance* other, StringCollection* names) {
        comkit::ComPtr<IMWFlashParametersTarget> target;
        if (SUCCEEDED(other->QueryInterface(IID_IMWFlashParametersTarget, target.PutVoid())))
            return target->TakeParamNames(names);
        return other->put_ParamNames(names);
    }
    static HRESULT HandParamValues(ITMWFlashObjectInstance* other, StringCollection* values) {
        comkit::ComPtr<IMWFlashParametersTarget> target;
        if (SUCCEEDED(other->QueryInterface(IID_IMWFlashParametersTarget, target.PutVoid())))
            return target->TakeParamValues(values);
        return other->put_ParamValues(values);
    }

    // The collection is held only once every string is in it, so a failed build is tried
    // again by the next reader.
    void EnsureParamCollection(ParamList& params) {
        if (params.collection) return;
        comkit::ComPtr<StringCollection> strings;
        HRESULT hr = ActivationScope::CreateInstance(outside::CLSID_StringCollection, CLSCTX_ALL,
                                                     __uuidof(StringCollection), strings.PutVoid());
        if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(StringCollection)));
        for (const _MWStringListNode* node = params.Source(); node; node = node->pNext) {
            comkit::Bstr copy(node->pString);
            if (node->pString) THROW_IF_NULL_ALLOC(copy.Get());
            hr = strings->Add(copy.Get());
            if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(StringCollection)));
        }
        params.collection = strings;
    }

    comkit::OwnedText swfLocation_;
    ParamList names_;
    ParamList values_;
    VARIANT_BOOL isEmbedded_ = VARIANT_FALSE;
};
