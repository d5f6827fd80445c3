// The server spine through its exports and real COM activation: cached class factories,
// aggregation, the unload check and concurrent creation.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/FakeObject.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

using test::ComPtr;

namespace {

// EXPECT_EQ only records a failure here, so a refused request returns an empty pointer. Callers
// use the result at once, so this helper suits only classes that are known to have a factory.
ComPtr<IClassFactory> FactoryOf(REFCLSID clsid) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(S_OK, test::CallDllGetClassObject(clsid, IID_IClassFactory, factory.PutVoid()));
    return factory;
}

// A controlling object that forwards everything but IUnknown to the aggregated inner object;
// `queries` counts every QueryInterface call it is asked, `refs` its references.
class Outer : public test::FakeObject<IUnknown> {
public:
    // A raw pointer that owns one reference: CreateInstance stores it through this field and the
    // test releases it by hand. It stays null until CreateInstance has written it.
    IUnknown* inner = nullptr;

protected:
    // The null check matters while CreateInstance is still running: a query that reached the outer
    // object then would be refused instead of going through a null pointer.
    HRESULT OtherInterface(REFIID riid, void** out) override {
        return inner ? inner->QueryInterface(riid, out) : E_NOINTERFACE;
    }
};

}  // namespace

TEST(ClassObjects, RepeatedRequestsGiveTheSameFactoryForEveryClass) {
    for (const auto& c : test::ClassTable()) {
        ComPtr<IUnknown> first, second;
        ASSERT_EQ(S_OK, test::CallDllGetClassObject(*c.clsid, IID_IUnknown, first.PutVoid())) << c.name;
        ASSERT_EQ(S_OK, test::CallDllGetClassObject(*c.clsid, IID_IClassFactory, second.PutVoid())) << c.name;
        // COM guarantees a stable address only for IUnknown. second is an IClassFactory pointer,
        // so it is turned into its IUnknown before being compared with first.
        ComPtr<IUnknown> secondIdentity;
        second->QueryInterface(IID_IUnknown, secondIdentity.PutVoid());
        EXPECT_EQ(first.Get(), secondIdentity.Get()) << c.name;
    }
}

TEST(ClassObjects, RefusalsLeaveTheOutPointerNull) {
    const GUID unknownClass = {0x1c0ffee0, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
    struct Case {
        const char* what;
        const CLSID* clsid;
        const IID* iid;
        HRESULT expected;
    } cases[] = {
        {"PageObjectFactory has no factory", &CLSID_PageObjectFactory, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"PlaceHolderObjectInstance has no factory", &CLSID_PlaceHolderObjectInstance, &IID_IClassFactory,
         CLASS_E_CLASSNOTAVAILABLE},
        {"unknown class", &unknownClass, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
        {"a factory is no IDispatch", &CLSID_ViewContext, &IID_IDispatch, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        // A non-null start value tells a refusal that writes null from one that leaves the out
        // pointer untouched.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.expected, test::CallDllGetClassObject(*c.clsid, *c.iid, &out)) << c.what;
        EXPECT_EQ(nullptr, out) << c.what;
    }
    // With no out pointer there is nowhere to write null, so the error code is the whole answer.
    // The class and interface are valid ones, which leaves the null argument as the only reason to
    // refuse.
    EXPECT_EQ(E_POINTER, test::CallDllGetClassObject(CLSID_ViewContext, IID_IClassFactory, nullptr));
}

TEST(ClassObjects, CreateInstanceChecksItsArguments) {
    ComPtr<IClassFactory> factory = FactoryOf(CLSID_ViewContext);
    Outer outer;
    void* out = reinterpret_cast<void*>(1);
    // An outer object may ask only for IUnknown at creation, because that is the one interface
    // whose reference count stays with the inner object. Asking for IDispatch is therefore refused
    // even though ViewContext can be aggregated.
    EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(&outer, IID_IDispatch, &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(E_POINTER, factory->CreateInstance(nullptr, IID_IUnknown, nullptr));
    EXPECT_EQ(E_NOINTERFACE, factory->CreateInstance(nullptr, IID_IClassFactory, &out));
    EXPECT_EQ(nullptr, out);
}

TEST(ClassObjects, AnAggregatedObjectDelegatesAllButItsInnerUnknown) {
    for (const auto& c : test::ClassTable()) {
        if (IsEqualCLSID(*c.clsid, CLSID_MWGridContent)) continue;  // the one class that refuses an outer object
        Outer outer;
        ComPtr<IClassFactory> factory = FactoryOf(*c.clsid);
        // The new reference goes straight into outer.inner, so from here on the outer object can
        // forward queries to the inner one.
        ASSERT_EQ(S_OK, factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner))) << c.name;

        ComPtr<IUnknown> innerAgain;
        ASSERT_EQ(S_OK, outer.inner->QueryInterface(IID_IUnknown, innerAgain.PutVoid()));
        EXPECT_EQ(outer.inner, innerAgain.Get()) << c.name << ": the inner unknown answers for itself";
        // This reference counts on the inner object itself. It is dropped so that the single
        // Release at the end of the loop body is the last one.
        innerAgain.Reset();

        ComPtr<IDispatch> dispatch;
        ASSERT_EQ(S_OK, outer.inner->QueryInterface(IID_IDispatch, dispatch.PutVoid())) << c.name;
        // One reference is the outer object's own and the second is the one dispatch holds: 1 + 1
        // = 2.
        EXPECT_EQ(2u, outer.refs) << c.name << ": interfaces of the inner object count on the outer one";

        // Earlier steps may have queried the outer object too, so the count is taken just before
        // the call and only the difference of one is checked.
        int queriesBefore = outer.queries;
        ComPtr<IUnknown> identity;
        ASSERT_EQ(S_OK, dispatch->QueryInterface(IID_IUnknown, identity.PutVoid()));
        EXPECT_EQ(static_cast<IUnknown*>(&outer), identity.Get()) << c.name;
        EXPECT_EQ(queriesBefore + 1, outer.queries) << c.name;
        identity.Reset();
        dispatch.Reset();
        // Both pointers that counted on the outer object are gone, so its count is back to the
        // initial 1. Only then is the inner object released, while the outer one it refers to is
        // still alive on the stack.
        EXPECT_EQ(1u, outer.refs);
        outer.inner->Release();
    }
}

TEST(UnloadCheck, AnswersWhetherAnythingKeepsTheModuleLocked) {
    // The later answers mean something only if nothing is held at the start, so an object or lock
    // left over from elsewhere stops the test here.
    ASSERT_EQ(S_OK, test::CallDllCanUnloadNow()) << "at rest";

    ComPtr<IMWViewContext> object = test::Create<IMWViewContext>(CLSID_ViewContext);
    ASSERT_TRUE(object);
    EXPECT_EQ(S_FALSE, test::CallDllCanUnloadNow()) << "a live object";
    object.Reset();
    EXPECT_EQ(S_OK, test::CallDllCanUnloadNow());

    ComPtr<IClassFactory> factory = FactoryOf(CLSID_DebugInformation);
    EXPECT_EQ(S_FALSE, test::CallDllCanUnloadNow()) << "a factory held by a caller";
    // The lock is taken through a factory but belongs to the module: after the factory is
    // released, the lock alone has to keep the answer at S_FALSE.
    ASSERT_EQ(S_OK, factory->LockServer(TRUE));
    factory.Reset();
    EXPECT_EQ(S_FALSE, test::CallDllCanUnloadNow()) << "a server lock";
    // A newly requested factory can undo the lock taken through the earlier one. It is a
    // temporary, so its own reference is gone before the next check.
    ASSERT_EQ(S_OK, FactoryOf(CLSID_DebugInformation)->LockServer(FALSE));
    EXPECT_EQ(S_OK, test::CallDllCanUnloadNow()) << "the table's own factory reference does not lock";
}

TEST(Concurrency, EightThreadsShareOneFactoryPerClass) {
    const auto& classes = test::ClassTable();
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    // Each thread writes only its own row, and the rows are sized before the threads start, so no
    // lock is needed. The pointers hold no reference and serve only for comparing addresses.
    std::vector<std::vector<IUnknown*>> seen(kThreads, std::vector<IUnknown*>(classes.size()));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run. The other
        // captures are references, which stay valid because the threads are joined before the test
        // returns.
        threads.emplace_back([&, t] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            for (int round = 0; round < kRounds; ++round) {
                for (size_t i = 0; i < classes.size(); ++i) {
                    ComPtr<IClassFactory> factory;
                    // Worker threads count failures in an atomic instead of asserting, and the
                    // main thread checks the total after joining them.
                    if (FAILED(test::CallDllGetClassObject(*classes[i].clsid, IID_IClassFactory, factory.PutVoid()))) {
                        ++failures;
                        continue;
                    }
                    ComPtr<IUnknown> identity;
                    factory->QueryInterface(IID_IUnknown, identity.PutVoid());
                    // Null means that this thread has not seen the class yet, so the first round
                    // only records the address and the later ones compare with it.
                    if (seen[t][i] && seen[t][i] != identity.Get()) ++failures;
                    seen[t][i] = identity.Get();
                    ComPtr<IDispatch> object;
                    if (FAILED(factory->CreateInstance(nullptr, IID_IDispatch, object.PutVoid()))) ++failures;
                }
            }
            CoUninitialize();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(0, failures.load());
    // Every thread has already checked that its address stayed the same over its rounds, so
    // comparing one address per thread with row 0 covers the rest.
    for (size_t i = 0; i < classes.size(); ++i)
        for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[0][i], seen[t][i]) << classes[i].name;
    EXPECT_EQ(S_OK, test::CallDllCanUnloadNow());
}

TEST(Concurrency, TheModuleStaysLockedWhileAnyThreadHoldsAFactory) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    std::atomic<int> unlockedWhileHeld{0}, failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // A raw pointer keeps the moment of release explicit: the unload check has to run
                // between obtaining the factory and the Release below.
                IClassFactory* factory = nullptr;
                if (FAILED(test::CallDllGetClassObject(CLSID_ViewContext, IID_IClassFactory,
                                                       reinterpret_cast<void**>(&factory)))) {
                    ++failures;
                    continue;
                }
                // This thread holds a reference at this point, so S_OK is wrong whatever the other
                // seven threads are doing. With 8 x 20000 rounds, an unload check that reads a
                // count in mid-change has many chances to show itself.
                if (test::CallDllCanUnloadNow() == S_OK) ++unlockedWhileHeld;
                factory->Release();
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(0, failures.load());
    EXPECT_EQ(0, unlockedWhileHeld.load()) << "the unload check answered S_OK while a factory was held";
    EXPECT_EQ(S_OK, test::CallDllCanUnloadNow());
}
