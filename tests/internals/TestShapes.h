#pragma once
// Two small cloneable classes over the library's templates: a circle and a square that share
// the clone interface ITestShape. A Size of kFailingSize makes the setter fail.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/cloneable.h"
#include "src/itmwobjectimpl.h"
#include "test_shapes.h"

const LONG kFailingSize = 666;

// Shape properties, common to both classes.
template <class T, class Main>
class TestShape : public Cloneable<T, comkit::DualInterface<Main>, ITestShape>,
                  public ITMWObjectImpl<T, ITestShape>,
                  public comkit::ObjectRoot {
public:
    static inline int live = 0;
    static inline int routineRuns = 0;
    TestShape() { ++live; }
    ~TestShape() { --live; }

    STDMETHODIMP get_Size(LONG* p) override { return *p = size_, S_OK; }
    STDMETHODIMP put_Size(LONG v) override { return v == kFailingSize ? E_FAIL : (size_ = v, S_OK); }
    STDMETHODIMP get_Name(BSTR* p) override { return *p = SysAllocString(name_.Get()), S_OK; }
    STDMETHODIMP put_Name(BSTR v) override { return name_.Reset(SysAllocString(v)), S_OK; }
    STDMETHODIMP get_Child(ITestShape** p) override { return child_.CopyTo(p); }
    STDMETHODIMP put_Child(ITestShape* v) override { return child_ = v, S_OK; }
    STDMETHODIMP get_Visible(VARIANT_BOOL* p) override { return *p = visible_ ? VARIANT_TRUE : VARIANT_FALSE, S_OK; }
    STDMETHODIMP put_Visible(VARIANT_BOOL v) override { return visible_ = v != VARIANT_FALSE, S_OK; }

    // Test access: a size that cannot be copied.
    void ForceSize(LONG v) { size_ = v; }

protected:
    template <class Other>
    HRESULT CopyOrCompareShape(Other* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) {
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
    bool visible_ = true;
};

class CTestCircle : public TestShape<CTestCircle, ITestCircle> {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t* ClassNameText() { return L"Test.Circle"; }

    STDMETHODIMP get_Radius(double* p) override { return *p = radius_, S_OK; }
    STDMETHODIMP put_Radius(double v) override { return radius_ = v, S_OK; }

    HRESULT CopyOrCompare(ITestShape* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) override {
        comkit::ComPtr<ITestCircle> circle;
        HRESULT hr = BeginCopyOrCompare(other, circle, result, mode);
        if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
        hr = CopyOrCompareShape(circle.Get(), deep, result, mode);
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
    static const wchar_t* ClassNameText() { return L"Test.Square"; }

    STDMETHODIMP get_Side(LONG* p) override { return *p = side_, S_OK; }
    STDMETHODIMP put_Side(LONG v) override { return side_ = v, S_OK; }

    HRESULT CopyOrCompare(ITestShape* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) override {
        comkit::ComPtr<ITestSquare> square;
        HRESULT hr = BeginCopyOrCompare(other, square, result, mode);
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
    comkit::ComObject<T>::Create(&raw);
    return comkit::ComPtr<Itf>(static_cast<Itf*>(raw));
}
