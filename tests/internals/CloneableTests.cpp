// Clone, CopyTo, Equals and ITMWObject over the templates, on two test classes that share
// one clone interface.
#include <gtest/gtest.h>

#include "TestShapes.h"
#include "tests/support/TestSupport.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Each test starts from one circle of size 3 named "round" whose child is a second circle of size
// 1. The live and run counters are static, so they carry over between tests unless the fixture
// resets or checks them.
class CloneableTest : public ::testing::Test {
protected:
    void SetUp() override {
        circle = MakeShape<CTestCircle, ITestCircle>();
        circle->put_Size(3);
        Bstr name(L"round");
        circle->put_Name(name.Get());
        child = MakeShape<CTestCircle, ITestCircle>();
        child->put_Size(1);
        circle->put_Child(child.Get());
        // The counter is cleared as the last setup step, so a test that reads it sees only the
        // runs it caused itself.
        CTestCircle::routineRuns = 0;
    }
    // Both pointers are dropped before the counts are read, because circle also keeps a reference
    // to child. The locals of the test body are gone by now, so any shape still alive is held by a
    // reference that nobody gave back.
    void TearDown() override {
        circle.Reset();
        child.Reset();
        EXPECT_EQ(0, CTestCircle::live) << "a shape leaked";
        EXPECT_EQ(0, CTestSquare::live) << "a shape leaked";
    }
    ComPtr<ITestShape> Shape() { return ComPtr<ITestShape>(circle.Get()); }

    ComPtr<ITestCircle> circle;
    ComPtr<ITestCircle> child;
};

}  // namespace

TEST_F(CloneableTest, TheObjectItselfNeedsNoCopyAndIsEqual) {
    EXPECT_EQ(S_OK, circle->CopyTo(Shape().Get(), VARIANT_TRUE));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, circle->Equals(Shape().Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(0, CTestCircle::routineRuns) << "the identity test spares the routine";
}

TEST_F(CloneableTest, ArgumentsAreChecked) {
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(E_POINTER, circle->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, circle->Equals(nullptr, &equal));
    EXPECT_EQ(E_POINTER, circle->Equals(Shape().Get(), nullptr));
    EXPECT_EQ(E_POINTER, circle->Clone(VARIANT_TRUE, nullptr));
    EXPECT_EQ(E_POINTER, circle->get_ClassName(nullptr));
    // The cast to the class holds because SetUp made circle from CTestCircle. The test needs the
    // class here to pass a mode of its own choosing.
    auto* object = static_cast<CTestCircle*>(circle.Get());
    ComPtr<ITestShape> other = MakeShape<CTestCircle, ITestShape>();
    // The object, the flag and the result pointer are all valid in this call, so the mode is the
    // one argument that can bring E_INVALIDARG.
    const auto unknownMode = static_cast<CopyOrCompareMode>(2);
    EXPECT_EQ(E_INVALIDARG, object->CopyOrCompare(other.Get(), VARIANT_TRUE, &equal, unknownMode));
    // Comparing needs somewhere to write the answer, so a null result pointer is refused in this
    // mode.
    EXPECT_EQ(E_POINTER, object->CopyOrCompare(other.Get(), VARIANT_TRUE, nullptr, kCompare));
}

TEST_F(CloneableTest, DeepClonesTheChildAndShallowSharesIt) {
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        ComPtr<ITestShape> clone;
        ASSERT_EQ(S_OK, circle->Clone(deep, clone.Put()));
        ComPtr<ITestCircle> asCircle;
        EXPECT_EQ(S_OK, clone.As(asCircle)) << "a clone is of the same class";
        VARIANT_BOOL equal = VARIANT_FALSE;
        ASSERT_EQ(S_OK, circle->Equals(clone.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        ComPtr<ITestShape> clonedChild;
        clone->get_Child(clonedChild.Put());
        // VARIANT_TRUE is -1, so !deep is false for the deep pass and true for the shallow one.
        // The child must therefore be a different object after a deep clone and the very same
        // object after a shallow one, while Equals holds in both.
        EXPECT_EQ(!deep, IsSameObject(child.Get(), clonedChild.Get())) << "deep " << deep;
        EXPECT_FALSE(IsSameObject(circle.Get(), clone.Get()));
    }
}

TEST_F(CloneableTest, ComparisonStopsAtTheFirstDifference) {
    // Each row changes a fresh deep clone and says whether circle must still equal it. The lambdas
    // capture nothing, which lets them convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*change)(ITestCircle*);
        bool equal;
    } cases[] = {
        {"nothing", [](ITestCircle*) {}, true},
        {"size", [](ITestCircle* c) { c->put_Size(4); }, false},
        {"name case", [](ITestCircle* c) { Bstr n(L"Round"); c->put_Name(n.Get()); }, false},
        {"radius, the class's own layer", [](ITestCircle* c) { c->put_Radius(2.5); }, false},
        {"visibility", [](ITestCircle* c) { c->put_Visible(VARIANT_FALSE); }, false},
        {"a child that compares equal", [](ITestCircle* c) {
             ComPtr<ITestCircle> twin = MakeShape<CTestCircle, ITestCircle>();
             // Size 1 matches the child made in SetUp, and neither has a name, so the children are
             // equal by value though they are two objects.
             twin->put_Size(1);
             c->put_Child(twin.Get());
         }, true},
        {"no child", [](ITestCircle* c) { c->put_Child(nullptr); }, false},
    };
    for (const Case& c : cases) {
        ComPtr<ITestShape> clone;
        ASSERT_EQ(S_OK, circle->Clone(VARIANT_TRUE, clone.Put()));
        ComPtr<ITestCircle> other;
        clone.As(other);
        c.change(other.Get());
        // The result starts as the opposite of what most rows expect, so a comparison that
        // returned S_OK without writing it would fail those rows.
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_EQ(S_OK, circle->Equals(clone.Get(), &equal)) << c.what;
        EXPECT_EQ(c.equal ? VARIANT_TRUE : VARIANT_FALSE, equal) << c.what;
    }
}

TEST_F(CloneableTest, NullAndEmptyNamesAreEqual) {
    // The name of a is never set, while b gets a zero-length string. Equals has to treat the two
    // as the same value.
    ComPtr<ITestCircle> a = MakeShape<CTestCircle, ITestCircle>(), b = MakeShape<CTestCircle, ITestCircle>();
    Bstr empty(L"");
    b->put_Name(empty.Get());
    VARIANT_BOOL equal = VARIANT_FALSE;
    ComPtr<ITestShape> other(b.Get());
    ASSERT_EQ(S_OK, a->Equals(other.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST_F(CloneableTest, AClassSharingTheCloneInterfaceIsNeitherCopiedNorEqual) {
    ComPtr<ITestShape> square = MakeShape<CTestSquare, ITestShape>();
    square->put_Size(9);
    // The square answers ITestShape, so the call compiles and gets through, but it is another
    // class. CopyTo reports that as an error, whereas Equals below succeeds with VARIANT_FALSE.
    // Had the copy begun before the class check, the square's size would read 3 instead of 9.
    EXPECT_EQ(E_NOINTERFACE, circle->CopyTo(square.Get(), VARIANT_TRUE));
    LONG size = 0;
    square->get_Size(&size);
    EXPECT_EQ(9, size) << "nothing was written";
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, circle->Equals(square.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
}

TEST_F(CloneableTest, AFailingCopyInsideCloneDestroysTheNewObject) {
    static_cast<CTestCircle*>(circle.Get())->ForceSize(kFailingSize);
    // The count is taken with circle and child alive. Clone has to create an object before its
    // copy can fail, so an equal count afterwards shows that the half-made object was destroyed.
    int liveBefore = CTestCircle::live;
    ITestShape* out = nullptr;
    EXPECT_EQ(E_FAIL, circle->Clone(VARIANT_TRUE, &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(liveBefore, CTestCircle::live);
}

TEST_F(CloneableTest, ClassNameNamesTheClass) {
    Bstr name;
    ASSERT_EQ(S_OK, circle->get_ClassName(name.Put()));
    EXPECT_STREQ(L"Marrowind13.TestCircle", name.Get());
}

TEST_F(CloneableTest, TheGenericInterfaceHasTheObjectsIdentity) {
    ComPtr<ITMWObject> generic;
    ASSERT_EQ(S_OK, circle.As(generic));
    // COM identity is decided by comparing IUnknown pointers, so the generic interface must lead
    // back to the same IUnknown as the circle's own interface.
    EXPECT_TRUE(IsSameObject(generic.Get(), circle.Get()));

    ComPtr<ITMWObject> clone;
    ASSERT_EQ(S_OK, generic->Clone(VARIANT_TRUE, clone.Put()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, clone->Equals(circle.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(S_OK, generic->CopyTo(circle.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, generic->Clone(VARIANT_TRUE, nullptr));
}

TEST_F(CloneableTest, TheGenericInterfaceTellsAForeignObjectFromANullOne) {
    ComPtr<ITMWObject> generic;
    ASSERT_EQ(S_OK, circle.As(generic));
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(E_POINTER, generic->Equals(nullptr, &equal));
    EXPECT_EQ(E_POINTER, generic->CopyTo(nullptr, VARIANT_TRUE));

    // An object without the clone interface at all.
    ComPtr<IUnknown> foreign;
    // The system's error object serves as a COM object that knows nothing of shapes.
    // ICreateErrorInfo derives from IUnknown, so the pointer written through the cast can be used
    // as an IUnknown.
    ASSERT_EQ(S_OK, CreateErrorInfo(reinterpret_cast<ICreateErrorInfo**>(foreign.Put())));
    EXPECT_EQ(S_OK, generic->Equals(foreign.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(E_NOINTERFACE, generic->CopyTo(foreign.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, generic->Equals(foreign.Get(), nullptr));
}

TEST_F(CloneableTest, AnAggregatedObjectAnswersTheGenericInterfaceWithTheOuterIdentity) {
    comkit::ComObject<CTestSquare>* outerObject = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CTestSquare>::Create(&outerObject));
    ComPtr<IUnknown> outer;
    outerObject->QueryInterface(IID_IUnknown, outer.PutVoid());

    ComPtr<IUnknown> inner;
    // COM allows an aggregated object to be created only with a request for IID_IUnknown. The
    // pointer returned is the inner object's own IUnknown, while its other interfaces pass
    // QueryInterface and reference counting on to the outer object. Since outer is declared first,
    // it is released last, after the pointers that depend on it.
    ASSERT_EQ(S_OK, comkit::Creator<CTestCircle>::CreateInstance(outer.Get(), IID_IUnknown, inner.PutVoid()));
    ComPtr<ITMWObject> generic;
    ASSERT_EQ(S_OK, inner->QueryInterface(IID_ITMWObject, generic.PutVoid()));
    ComPtr<IUnknown> identity;
    generic->QueryInterface(IID_IUnknown, identity.PutVoid());
    EXPECT_EQ(outer.Get(), identity.Get()) << "IUnknown of a sub-object of an aggregate is the outer object";

    // CopyTo onto the controlling object counts as the object itself.
    ComPtr<ITestShape> innerShape;
    inner->QueryInterface(IID_ITestShape, innerShape.PutVoid());
    CTestCircle::routineRuns = 0;
    EXPECT_EQ(S_OK, innerShape->CopyTo(innerShape.Get(), VARIANT_TRUE));
    EXPECT_EQ(0, CTestCircle::routineRuns);
}
