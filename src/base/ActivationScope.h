#pragma once
// Activation costs several registry round trips a call on this platform, so an operation that
// creates objects per item looks each class factory and each ProgID up once.
//
// One ActivationScope lives on the stack of each public operation that builds, copies,
// compares, loads or saves a tree of objects. The outermost scope on a thread holds every
// factory and class ID looked up inside it and lets them go when it closes: no factory outlives
// the call that needed it (so DllCanUnloadNow can answer yes once the host let go), and a class
// unregistered between two calls is found missing by the second. Outside any scope these are
// CoCreateInstance and CLSIDFromProgID as they are.
#include <windows.h>
#include <objbase.h>

class ActivationScope {
public:
    ActivationScope() noexcept;
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

    // CoCreateInstance without an outer object, through the factory held by the open scope.
    // A class whose factory cannot be had fails with what CoCreateInstance answers.
    static HRESULT CreateInstance(REFCLSID clsid, DWORD context, REFIID riid, void** out);

    // S_OK when CreateInstance can make the class now (its factory is then held by the open
    // scope), or the failure CoCreateInstance answers: for work that makes the object later.
    static HRESULT CheckClass(REFCLSID clsid, DWORD context);

    // CLSIDFromProgID, remembered by the open scope once it succeeded.
    static HRESULT ClassIdFromProgId(const wchar_t* progId, CLSID* clsid);
};
