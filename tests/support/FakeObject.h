#pragma once
// The COM identity of the tests' and benchmarks' fake objects, written once. QueryInterface
// answers IUnknown, each listed interface, and IDispatch when one of them is dual; any other
// interface goes to OtherInterface, so that a fake can forward (to the object it wraps, or to the
// inner object it aggregates) or refuse on its own terms. Offer lets a fake withhold an interface
// it lists, on a condition of its own. `refs` counts the references the library took, `queries`
// the QueryInterface calls it made; a fake lives on the stack or in a fixture, unless it
// overrides LastReleased (a fake made with new: `delete this`). The IDispatch of a dual fake is
// refused unless the fake forwards it: the library calls fakes through their vtables only.
#include <windows.h>
#include <oaidl.h>

#include <type_traits>

namespace test {

// The IID of an interface. An interface whose header gives it no __uuidof (MSXML's, under
// mingw-w64) is named by an overload `const IID& IidOf(Interface*)` beside the fakes that list it.
template <class Interface>
const IID& IidOf(Interface*) {
    return __uuidof(Interface);
}

template <class... Interfaces>
class FakeObject : public Interfaces... {
public:
    virtual ~FakeObject() = default;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        ++queries;
        if (!out) return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown)) {
            *out = static_cast<First*>(this);
        } else if (IsEqualIID(riid, IID_IDispatch) && std::is_base_of<IDispatch, First>::value) {
            *out = DispatchOf(static_cast<First*>(this));
        } else {
            (void)((IsEqualIID(riid, IidOf(static_cast<Interfaces*>(nullptr)))
                        ? (*out = static_cast<Interfaces*>(this), true)
                        : false) ||
                   ...);
        }
        if (!*out) return OtherInterface(riid, out);
        if (HRESULT offered = Offer(riid); FAILED(offered)) return *out = nullptr, offered;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs)); }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG left = static_cast<ULONG>(InterlockedDecrement(&refs));
        if (!left) LastReleased();
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

    LONG refs = 1;
    int queries = 0;

protected:
    // An interface the fake does not list (nor IUnknown, nor IDispatch of a dual one): a fake that
    // answers it sets *out and takes the reference itself.
    virtual HRESULT OtherInterface(REFIID, void**) { return E_NOINTERFACE; }
    // Whether an interface the fake answers is handed out now: S_OK, or the failure that
    // QueryInterface returns instead.
    virtual HRESULT Offer(REFIID) { return S_OK; }
    virtual void LastReleased() {}

private:
    template <class First_, class...>
    struct FirstOf {
        using type = First_;
    };
    using First = typename FirstOf<Interfaces...>::type;

    template <class T>
    static void* DispatchOf(T* p) {
        if constexpr (std::is_base_of<IDispatch, T>::value) return static_cast<IDispatch*>(p);
        else return nullptr;
    }
};

}  // namespace test
