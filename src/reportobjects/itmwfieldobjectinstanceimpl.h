#pragma once
// The field layer on the common record: the field's name, kind, value type, flags, raw value,
// strings, font colour and field format, and the object text built from the strings.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <exception>

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/reportobjects/fieldproperties.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/reportobjects/stringlists.h"
#include "src/base/ActivationScope.h"
#include "src/base/objecttext.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWFieldObjectInstanceImpl
    : public FieldProperties<ITMWReportObjectInstanceImpl<T, Kind, Main>, ITMWFieldObjectInstance,
                             ITMWFieldObjectInstanceEx>,
      public IMWFieldStringsTarget {
    using Record = ITMWReportObjectInstanceImpl<T, Kind, Main>;

public:
    ~ITMWFieldObjectInstanceImpl() { VariantClear(&rawData_); }

    // ITMWFieldObjectInstance (the name, kinds and constancy come from FieldProperties)
    STDMETHODIMP get_IsPrintTimeField(VARIANT_BOOL* pVal) override {
        return Record::GetBool(isPrintTimeField_, pVal);
    }
    STDMETHODIMP put_IsPrintTimeField(VARIANT_BOOL newVal) override {
        return Record::SetValue(isPrintTimeField_, newVal != 0);
    }
    STDMETHODIMP get_FontColor(ITMWRuntimeFontColor** pVal) override { return fontColor_.CopyTo(pVal); }
    STDMETHODIMP put_FontColor(ITMWRuntimeFontColor* newVal) override { return Record::Hold(fontColor_, newVal); }
    STDMETHODIMP get_FieldFormat(ITMWFieldFormat** pVal) override { return fieldFormat_.CopyTo(pVal); }
    STDMETHODIMP put_FieldFormat(ITMWFieldFormat* newVal) override { return Record::Hold(fieldFormat_, newVal); }
    STDMETHODIMP get_LeftAlignFixedLeft(VARIANT_BOOL* pVal) override {
        return Record::GetBool(leftAlignFixedLeft_, pVal);
    }
    STDMETHODIMP put_LeftAlignFixedLeft(VARIANT_BOOL newVal) override {
        return Record::SetValue(leftAlignFixedLeft_, newVal != 0);
    }
    STDMETHODIMP get_RightAlignFixedRight(VARIANT_BOOL* pVal) override {
        return Record::GetBool(rightAlignFixedRight_, pVal);
    }
    STDMETHODIMP put_RightAlignFixedRight(VARIANT_BOOL newVal) override {
        return Record::SetValue(rightAlignFixedRight_, newVal != 0);
    }
    STDMETHODIMP get_AllowClipping(VARIANT_BOOL* pVal) override { return Record::GetBool(allowClipping_, pVal); }
    STDMETHODIMP put_AllowClipping(VARIANT_BOOL newVal) override {
        return Record::SetValue(allowClipping_, newVal != 0);
    }

    // Built from the field-string list on first demand, then kept.
    STDMETHODIMP get_FieldStrings(StringCollection** pVal) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            EnsureFieldStrings();
            return strings_.collection.CopyTo(pVal);
        });
    }
    STDMETHODIMP put_FieldStrings(StringCollection*) override { return E_NOTIMPL; }

    STDMETHODIMP get_FieldHasRawValue(VARIANT_BOOL* pVal) override {
        return Record::GetBool(fieldHasRawValue_, pVal);
    }
    STDMETHODIMP put_FieldHasRawValue(VARIANT_BOOL newVal) override {
        return Record::SetValue(fieldHasRawValue_, newVal != 0);
    }

    STDMETHODIMP get_RawData(VARIANT* pVal) override { return comkit::GetVariantCopy(rawData_, pVal); }
    STDMETHODIMP put_RawData(VARIANT newVal) override {
        HRESULT hr = comkit::StoreVariantValue(rawData_, newVal);
        return FAILED(hr) ? vask::ReportError(vask::kUserDefaultLanguage, hr, VASK_FILE, __LINE__) : S_OK;
    }

    // ITMWFieldObjectInstanceEx
    STDMETHODIMP getFieldStrings(_MWStringListNode** pVal) override { return comkit::GetValue(strings_.list, pVal); }
    STDMETHODIMP setFieldStrings(_MWStringListNode* newVal) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            if (strings_.BuildsBeforeNewList()) EnsureFieldStrings();
            strings_.list = newVal;
            return S_OK;
        });
    }

    // IMWFieldStringsTarget: a copy's road for the collection (shared or cloned by the source;
    // none when the source had not built it).
    STDMETHODIMP TakeFieldStrings(StringCollection* strings) override {
        strings_.collection = strings;
        return S_OK;
    }
    // The source's list lives in its stream's arena: the copy keeps a list of its own.
    STDMETHODIMP TakeFieldStringList(const _MWStringListNode* list) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            strings_.TakeCopyOf(list);
            ForgetObjectText();
            return S_OK;
        });
    }

    // The record's family operations.
    HRESULT GetObjectTextCopy(BSTR* pbsText) override {
        return text_.Copy(pbsText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendFieldStrings(text); });
    }
    HRESULT GetObjectTextPointer(LPWSTR* pText) override {
        return text_.Point(pText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendFieldStrings(text); });
    }

    // The layer's part of the class routine: the record first, then the field properties.
    // Both objects' collections are built here when missing, so that a copy hands over what
    // a compare would read; but a deep copy into an object of this library that takes the
    // list, and a compare of two objects of this class, neither holding a collection, go by
    // the lists (the collections' class must be there all the same).
    HRESULT CopyOrCompareLayer(ITMWFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareRecord(other, deep, result, mode);
        if (Record::Stopped(hr, result, mode)) return hr;
        comkit::ComPtr<IMWFieldStringsTarget> target;
        if (mode == kCopy) other->QueryInterface(IID_IMWFieldStringsTarget, target.PutVoid());
        ITMWFieldObjectInstanceImpl* same = mode == kCompare ? OfSameClass(this, other) : nullptr;
        const bool byList = strings_.GoesByListWith(same ? &same->strings_ : nullptr, target && deep != VARIANT_FALSE);
        if (byList) {
            THROW_IF_FAILED(ActivationScope::CheckClass(outside::CLSID_StringCollection, CLSCTX_INPROC_SERVER));
        } else {
            EnsureFieldStrings();
        }
        CopyCompareWalk<ITMWFieldObjectInstance> walk(other, deep, result, mode);
        WalkFieldObjects(walk);
        if (same && byList) {
            if (!walk.Done() && !StringListCollection::SameStrings(strings_.Source(), same->strings_.Source()))
                walk.MarkDifferent();
        } else {
            WalkFieldStrings(walk);
        }
        WalkFieldValues(walk);
        hr = walk.Result();
        if (SUCCEEDED(hr) && target) hr = target->TakeFieldStringList(strings_.Source());
        return hr;
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            this->SerializeRecord(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkField(walk);
            this->fieldName_.PointAtOwned();
            return;
        }
        formatting_xml::RefreshOwned(this->fieldName_);
        EnsureFieldStrings();
        this->SerializeRecord(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkField(walk);
    }

protected:
    ITMWFieldObjectInstanceImpl() { VariantInit(&rawData_); }

    // The field strings as the stream gave them, for layers that build on this one.
    const _MWStringListNode* FieldStringList() const { return strings_.list; }

    // A copy took other field strings: a layer with a text of its own forgets it too.
    virtual void ForgetObjectText() { text_.Forget(); }

private:
    template <class V>
    void WalkField(V& v) {
        WalkFieldObjects(v);
        WalkFieldStrings(v);
        WalkFieldValues(v);
    }
    template <class V>
    void WalkFieldObjects(V& v) {
        using I = ITMWFieldObjectInstance;
        v.LibraryObject(L"FontColor", fontColor_, &I::get_FontColor, &I::put_FontColor);
        v.Object(L"FieldFormat", fieldFormat_, &I::get_FieldFormat, &I::put_FieldFormat);
    }
    template <class V>
    void WalkFieldStrings(V& v) {
        v.HandedObject(L"FieldStrings", strings_.collection, &ITMWFieldObjectInstance::get_FieldStrings,
                       &HandFieldStrings);
    }
    template <class V>
    void WalkFieldValues(V& v) {
        using I = ITMWFieldObjectInstance;
        v.Variant(L"RawData", rawData_, &I::get_RawData, &I::put_RawData);
        this->WalkFieldName(v);
        v.Bool(L"FieldHasRawValue", fieldHasRawValue_, &I::get_FieldHasRawValue, &I::put_FieldHasRawValue);
        this->WalkIsConstantField(v);
        v.Bool(L"IsPrintTimeField", isPrintTimeField_, &I::get_IsPrintTimeField, &I::put_IsPrintTimeField);
        v.Bool(L"LeftAlignFixedLeft", leftAlignFixedLeft_, &I::get_LeftAlignFixedLeft, &I::put_LeftAlignFixedLeft);
        v.Bool(L"RightAlignFixedRight", rightAlignFixedRight_, &I::get_RightAlignFixedRight,
               &I::put_RightAlignFixedRight);
        v.Bool(L"AllowClipping", allowClipping_, &I::get_AllowClipping, &I::put_AllowClipping);
        this->WalkFieldKinds(v);
    }

    // Clients cannot set the collection; objects of this library take it through their
    // internal interface, any other object through its setter.
    static HRESULT HandFieldStrings(ITMWFieldObjectInstance* other, StringCollection* strings) {
        comkit::ComPtr<IMWFieldStringsTarget> target;
        if (SUCCEEDED(other->QueryInterface(IID_IMWFieldStringsTarget, target.PutVoid())))
            return target->TakeFieldStrings(strings);
        return other->put_FieldStrings(strings);
    }

    // The collection is held only once every string is in it, so a failed build is tried
    // again by the next reader.
    void EnsureFieldStrings() {
        if (strings_.collection) return;
        comkit::ComPtr<StringCollection> strings;
        THROW_IF_FAILED(ActivationScope::CreateInstance(outside::CLSID_StringCollection, CLSCTX_INPROC_SERVER,
                                                        __uuidof(StringCollection), strings.PutVoid()));
        for (const _MWStringListNode* node = strings_.list; node; node = node->pNext) {
            comkit::Bstr copy(node->pString);
            if (node->pString) THROW_IF_NULL_ALLOC(copy.Get());
            HRESULT hr = strings->Add(copy.Get());
            if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(StringCollection)));
        }
        strings_.collection = strings;
    }

    // A string or memo value shows every string, one per line; any other value its first.
    void AppendFieldStrings(TextBuffer& text) const {
        const QbFieldValueTypeEnum type = this->fieldValueType_;
        if (type == qbFieldValueTypeString || type == qbFieldValueTypePersistentMemo) {
            for (const _MWStringListNode* node = strings_.list; node; node = node->pNext) {
                text.Append(node->pString);
                if (node->pNext) text.Append(L"\r\n", 2);
            }
        } else if (strings_.list) {
            text.Append(strings_.list->pString);
        }
    }

    ObjectText text_;
    bool isPrintTimeField_ = false;
    bool leftAlignFixedLeft_ = false;
    bool rightAlignFixedRight_ = false;
    bool allowClipping_ = false;
    bool fieldHasRawValue_ = false;
    VARIANT rawData_;
    StringListCollection strings_;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
    comkit::ComPtr<ITMWFieldFormat> fieldFormat_;
};
