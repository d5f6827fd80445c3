/*
 * Implements two shapes whose common properties, persistence and copy or compare steps sit in one
 * template base, while each class adds its own property. The base calls down to the derived class
 * through a static cast, so each class passes itself as the template argument. Copying and
 * comparing start in the derived class, which first obtains the other object's matching interface
 * and then runs the shared routine. Counters in the base let tests see how many shapes are alive
 * and how often that routine ran.
 */
#pragma once
// Two small cloneable classes over the library's templates: a circle and a square that share
// the clone interface ITestShape. A Size of kFailingSize makes the setter fail.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "test_shapes.h"

const LONG kFailingSize = 666;

// Shape properties, common to both classes.
template <class T, class Main>
class TestShape : public Cloneable<T, comkit::DualInterface<Main>, ITestShape>,
                  public ITMWObjectImpl<T, ITestShape>,
                  public ITXmlSerializableImpl<T>,
                  public comkit::ObjectRoot {
public:
    // Each instantiation has its own counters, so circles and squares are counted apart.
    static inline int live = 0;
    static inline int routineRuns = 0;
    TestShape() {
        ++live;
        // data_ must be a valid empty VARIANT before its first use, since VariantCopy clears its
        // destination and VariantClear reads its type.
        VariantInit(&data_);
    }
    ~TestShape() {
        --live;
        VariantClear(&data_);
    }
    using ITXmlSerializableImpl<T>::ClassNameText;

    STDMETHODIMP get_Size(LONG* p) override { return *p = size_, S_OK; }
    // A refused size leaves the old one in place: after 5, setting 666 returns E_FAIL and get_Size
    // still gives 5.
    STDMETHODIMP put_Size(LONG v) override { return v == kFailingSize ? E_FAIL : (size_ = v, S_OK); }
    // The caller gets its own copy of the string and must free it.
    STDMETHODIMP get_Name(BSTR* p) override { return *p = SysAllocString(name_.Get()), S_OK; }
    STDMETHODIMP put_Name(BSTR v) override { return name_.Reset(SysAllocString(v)), S_OK; }
    STDMETHODIMP get_Child(ITestShape** p) override { return child_.CopyTo(p); }
    STDMETHODIMP put_Child(ITestShape* v) override { return child_ = v, S_OK; }
    STDMETHODIMP get_Visible(VARIANT_BOOL* p) override { return *p = visible_ ? VARIANT_TRUE : VARIANT_FALSE, S_OK; }
    // Takes any non-zero value as true, so a stored 1 reads back as VARIANT_TRUE, which is -1.
    STDMETHODIMP put_Visible(VARIANT_BOOL v) override { return visible_ = v != VARIANT_FALSE, S_OK; }
    STDMETHODIMP get_Partner(ITestShape** p) override { return partner_.CopyTo(p); }
    STDMETHODIMP put_Partner(ITestShape* v) override { return partner_ = v, S_OK; }
    // VariantInit comes first because VariantCopy clears the destination, and a caller's out
    // parameter may hold garbage.
    STDMETHODIMP get_Data(VARIANT* p) override { return VariantInit(p), VariantCopy(p, &data_); }
    STDMETHODIMP put_Data(VARIANT v) override { return VariantCopy(&data_, &v); }

    // Shared elements come first in both directions, then the derived class adds its own. Loading
    // writes straight into the fields and bypasses the setters, so a stored Size of 666 is not
    // refused here as put_Size would refuse it.
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        using namespace _xml_util;
        if (!load) {
            WriteVersion(element, context, L"2");
            WriteLongElement(element, L"Size", size_);
            BSTR name = name_.Get();
            WriteBSTRElement(element, L"Name", &name, context);
            WriteBoolElement(element, L"Visible", visible_);
            // The temporary returned by Persist lives until the end of the full statement, so the
            // raw pointer stays valid during the call.
            WriteObjectElement(element, L"Child", Persist(child_.Get()).Get(), context);
            WriteObjectElement(element, L"Partner", Persist(partner_.Get()).Get(), context);
            WriteVariantElement(element, L"Data", &data_, context);
            static_cast<T*>(this)->SerializeOwn(element, load, context);
            return;
        }
        ReadLongElement(element, L"Size", &size_);
        ReadBSTRElement(element, L"Name", name_.Put());
        ReadBoolElement(element, L"Visible", &visible_);
        ReadShape(element, L"Child", child_, context);
        ReadShape(element, L"Partner", partner_, context);
        ReadVariantElement(element, L"Data", &data_, nullptr, context);
        static_cast<T*>(this)->SerializeOwn(element, load, context);
    }

    // Test access: a size that cannot be copied.
    void ForceSize(LONG v) { size_ = v; }

protected:
    // Gives an empty pointer for a null object and for one that does not answer ITPersistXml.
    static comkit::ComPtr<ITPersistXml> Persist(IUnknown* object) {
        comkit::ComPtr<ITPersistXml> persist;
        if (object) object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        return persist;
    }
    static void ReadShape(IXMLDOMElement* element, const wchar_t* name, comkit::ComPtr<ITestShape>& target,
                          ITPersistXmlContext* context) {
        comkit::ComPtr<ITPersistXml> object;
        _xml_util::ReadObjectElement(element, name, object.Put(), nullptr, context);
        // The old shape is dropped even when no object was read, so a missing child ends up null
        // and does not keep its earlier value.
        target.Reset();
        // Throws _com_error if the object read is not a shape; target is empty by then.
        if (object) _com_util::CheckError(object->QueryInterface(IID_ITestShape, target.PutVoid()));
    }

    // Handles the properties both classes share, in either mode. partner_ and data_ are persisted
    // but take no part here. The caller must already hold the other object by the interface named
    // in Other, since the accessors are taken from it.
    template <class Other>
    HRESULT CopyOrCompareShape(Other* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        // Counts entries, whatever the outcome. Calls that the derived class ends earlier are not
        // included.
        ++routineRuns;
        return CopyCompare<Other>(other, deep, result, mode)
            .Value(size_, &Other::get_Size, &Other::put_Size)
            .String(name_.Get(), &Other::get_Name, &Other::put_Name)
            .Object(child_.Get(), &Other::get_Child, &Other::put_Child)
            .Bool(visible_, &Other::get_Visible, &Other::put_Visible)
            .Result();
    }

    LONG size_ = 0;
    comkit::Bstr name_;
    comkit::ComPtr<ITestShape> child_;
    comkit::ComPtr<ITestShape> partner_;
    bool visible_ = true;
    VARIANT data_;
};

class CTestCircle : public TestShape<CTestCircle, ITestCircle> {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t* XmlTypeName() { return L"Marrowind13.TestCircle"; }
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
        if (load) _xml_util::ReadDoubleElement(element, L"Radius", &radius_);
        else _xml_util::WriteDoubleElement(element, L"Radius", radius_);
    }

    STDMETHODIMP get_Radius(double* p) override { return *p = radius_, S_OK; }
    STDMETHODIMP put_Radius(double v) override { return radius_ = v, S_OK; }

    HRESULT CopyOrCompare(ITestShape* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override {
        comkit::ComPtr<ITestCircle> circle;
        HRESULT hr = BeginCopyOrCompare(other, circle, result, mode);
        // Anything but S_OK ends the call here. A success code such as S_FALSE is reported as
        // S_OK, with *result as BeginCopyOrCompare left it.
        if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
        hr = CopyOrCompareShape(circle.Get(), deep, result, mode);
        // Without this stop the radius would still be examined after a mismatch: circles of size 3
        // and 4 are already unequal. The mode is tested first, so *result is read only when
        // comparing.
        if (FAILED(hr) || (mode == kCompare && !*result)) return hr;
        return CopyCompare<ITestCircle>(circle.Get(), deep, result, mode)
            .Value(radius_, &ITestCircle::get_Radius, &ITestCircle::put_Radius)
            .Result();
    }

private:
    double radius_ = 1.0;
};

class CTestSquare : public TestShape<CTestSquare, ITestSquare> {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t* XmlTypeName() { return L"Marrowind13.TestSquare"; }
    // Called by name from the base's Serialize, not virtually, so every shape class must provide
    // it with this signature.
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
        if (load) _xml_util::ReadLongElement(element, L"Side", &side_);
        else _xml_util::WriteLongElement(element, L"Side", side_);
    }

    STDMETHODIMP get_Side(LONG* p) override { return *p = side_, S_OK; }
    STDMETHODIMP put_Side(LONG v) override { return side_ = v, S_OK; }

    HRESULT CopyOrCompare(ITestShape* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override {
        comkit::ComPtr<ITestSquare> square;
        HRESULT hr = BeginCopyOrCompare(other, square, result, mode);
        // Follows the circle's rule: only S_OK goes on to the shared routine, and other success
        // codes become S_OK.
        if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
        return CopyOrCompareShape(square.Get(), deep, result, mode);
    }

private:
    LONG side_ = 0;
};

// A new shape through its creation function, held by its main interface.
template <class T, class Itf>
comkit::ComPtr<Itf> MakeShape() {
    comkit::ComObject<T>* raw = nullptr;
    // The result of Create is not passed on. If raw stays null, the cast keeps it null and the
    // returned pointer is empty, so a test should check it before use.
    comkit::ComObject<T>::Create(&raw);
    return comkit::ComPtr<Itf>(static_cast<Itf*>(raw));
}
