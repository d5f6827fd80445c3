#pragma once
// The field layer on the common record: the field's name, kind, value type, flags, raw value,
// strings, font colour and field format, and the object text built from the strings.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <exception>
#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/reportobjects/fieldproperties.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/base/ActivationScope.h"
#include "src/base/objecttext.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// Field strings of an object's own: a copy of a list, nulls and order kept.
class OwnedStringList {
public:
    void Assign(const _MWStringListNode* list) {
        std::vector<std::wstring> texts;
        std::vector<bool> present;
        for (const _MWStringListNode* node = list; node; node = node->pNext) {
            texts.emplace_back(node->pString ? node->pString : L"");
            present.push_back(node->pString != nullptr);
        }
        std::vector<_MWStringListNode> nodes(texts.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].pNext = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
            nodes[i].pString = present[i] ? texts[i].data() : nullptr;
        }
        texts_.swap(texts);
        nodes_.swap(nodes);
    }
    _MWStringListNode* Head() { return nodes_.empty() ? nullptr : nodes_.data(); }

private:
    std::vector<std::wstring> texts_;
    std::vector<_MWStringListNode> nodes_;
};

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
            return fieldStrings_.CopyTo(pVal);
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
    STDMETHODIMP getFieldStrings(_MWStringListNode** pVal) override { return comkit::GetValue(list_, pVal); }
    STDMETHODIMP setFieldStrings(_MWStringListNode* newVal) override { return comkit::SetValue(list_, newVal); }

    // IMWFieldStringsTarget: a copy's road for the collection (shared or cloned by the source).
    STDMETHODIMP TakeFieldStrings(StringCollection* strings) override {
        fieldStrings_ = strings;
        return S_OK;
    }
    // The source's list lives in its stream's arena: the copy keeps a list of its own.
    STDMETHODIMP TakeFieldStringList(const _MWStringListNode* list) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            ownList_.Assign(list);
            list_ = ownList_.Head();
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
    // a compare would read.
    HRESULT CopyOrCompareLayer(ITMWFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareRecord(other, deep, result, mode);
        if (Record::Stopped(hr, result, mode)) return hr;
        EnsureFieldStrings();
        CopyCompareWalk<ITMWFieldObjectInstance> walk(other, deep, result, mode);
        WalkField(walk);
        hr = walk.Result();
        if (SUCCEEDED(hr) && mode == kCopy) hr = HandFieldStringList(other);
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
    const _MWStringListNode* FieldStringList() const { return list_; }

    // A copy took other field strings: a layer with a text of its own forgets it too.
    virtual void ForgetObjectText() { text_.Forget(); }

private:
    template <class V>
    void WalkField(V& v) {
        using I = ITMWFieldObjectInstance;
        v.LibraryObject(L"FontColor", fontColor_, &I::get_FontColor, &I::put_FontColor);
        v.Object(L"FieldFormat", fieldFormat_, &I::get_FieldFormat, &I::put_FieldFormat);
        v.HandedObject(L"FieldStrings", fieldStrings_, &I::get_FieldStrings, &HandFieldStrings);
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

    // What the object text is built from goes to objects of this library; others have no
    // place for it.
    HRESULT HandFieldStringList(ITMWFieldObjectInstance* other) const {
        comkit::ComPtr<IMWFieldStringsTarget> target;
        if (FAILED(other->QueryInterface(IID_IMWFieldStringsTarget, target.PutVoid()))) return S_OK;
        return target->TakeFieldStringList(list_);
    }

    // The collection is held only once every string is in it, so a failed build is tried
    // again by the next reader.
    void EnsureFieldStrings() {
        if (fieldStrings_) return;
        comkit::ComPtr<StringCollection> strings;
        THROW_IF_FAILED(ActivationScope::CreateInstance(outside::CLSID_StringCollection, CLSCTX_INPROC_SERVER,
                                                        __uuidof(StringCollection), strings.PutVoid()));
        for (const _MWStringListNode* node = list_; node; node = node->pNext) {
            comkit::Bstr copy(node->pString);
            if (node->pString) THROW_IF_NULL_ALLOC(copy.Get());
            HRESULT hr = strings->Add(copy.Get());
            if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(StringCollection)));
        }
        fieldStrings_ = strings;
    }

    // A string or memo value shows every string, one per line; any other value its first.
    void AppendFieldStrings(TextBuffer& text) const {
        const QbFieldValueTypeEnum type = this->fieldValueType_;
        if (type == qbFieldValueTypeString || type == qbFieldValueTypePersistentMemo) {
            for (const _MWStringListNode* node = list_; node; node = node->pNext) {
                text.Append(node->pString);
                if (node->pNext) text.Append(L"\r\n", 2);
            }
        } else if (list_) {
            text.Append(list_->pString);
        }
    }

    ObjectText text_;
    OwnedStringList ownList_;
    bool isPrintTimeField_ = false;
    bool leftAlignFixedLeft_ = false;
    bool rightAlignFixedRight_ = false;
    bool allowClipping_ = false;
    bool fieldHasRawValue_ = false;
    VARIANT rawData_;
    _MWStringListNode* list_ = nullptr;
    comkit::ComPtr<StringCollection> fieldStrings_;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
    comkit::ComPtr<ITMWFieldFormat> fieldFormat_;
};
