#pragma once
// An element of the real DOM seen through a wrapper that counts the steps its child list and
// its attribute map take, as a DOM whose lists walk from the start to reach item i does: item i
// costs i + 1 steps, nextNode one; a step from a node to its first child or its next sibling
// costs one. Everything else goes straight to the real element.
#include <windows.h>
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "tests/support/FakeObject.h"

struct DomSteps {
    long long count = 0;
};

#define DOM_FORWARD(name, params, args) \
    STDMETHODIMP name params override { return inner_->name args; }

// The DOM interfaces have no __uuidof here: test::FakeObject finds their IIDs through these.
inline const IID& IidOf(IXMLDOMNodeList*) { return IID_IXMLDOMNodeList; }
inline const IID& IidOf(IXMLDOMNamedNodeMap*) { return IID_IXMLDOMNamedNodeMap; }
inline const IID& IidOf(IXMLDOMNode*) { return IID_IXMLDOMNode; }
inline const IID& IidOf(IXMLDOMElement*) { return IID_IXMLDOMElement; }

// A child list or attribute map: both have get_item, get_length, nextNode and reset, and
// both answer for their own interface and IDispatch only. A list lives on the heap: its last
// release deletes it.
template <class List>
class CountingList : public test::FakeObject<List> {
public:
    CountingList(List* inner, DomSteps* steps) : inner_(inner), steps_(steps) {}
    DOM_FORWARD(GetTypeInfoCount, (UINT* n), (n))
    DOM_FORWARD(GetTypeInfo, (UINT i, LCID l, ITypeInfo** t), (i, l, t))
    DOM_FORWARD(GetIDsOfNames, (REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d), (r, n, c, l, d))
    DOM_FORWARD(Invoke, (DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e, UINT* a),
                (d, r, l, f, p, v, e, a))
    STDMETHODIMP get_item(LONG index, IXMLDOMNode** node) override {
        steps_->count += index + 1;
        return inner_->get_item(index, node);
    }
    DOM_FORWARD(get_length, (LONG* n), (n))
    STDMETHODIMP nextNode(IXMLDOMNode** node) override {
        ++steps_->count;
        return inner_->nextNode(node);
    }
    DOM_FORWARD(reset, (), ())
    DOM_FORWARD(get__newEnum, (IUnknown** e), (e))

protected:
    void LastReleased() override { delete this; }

    comkit::ComPtr<List> inner_;

private:
    DomSteps* steps_;
};

// The attribute map adds lookups by name, which take no counted steps.
class CountingAttributes : public CountingList<IXMLDOMNamedNodeMap> {
public:
    using CountingList::CountingList;
    DOM_FORWARD(getNamedItem, (BSTR n, IXMLDOMNode** o), (n, o))
    DOM_FORWARD(setNamedItem, (IXMLDOMNode* n, IXMLDOMNode** o), (n, o))
    DOM_FORWARD(removeNamedItem, (BSTR n, IXMLDOMNode** o), (n, o))
    DOM_FORWARD(getQualifiedItem, (BSTR b, BSTR n, IXMLDOMNode** o), (b, n, o))
    DOM_FORWARD(removeQualifiedItem, (BSTR b, BSTR n, IXMLDOMNode** o), (b, n, o))
};

// A node whose child and sibling steps are counted: get_firstChild and get_nextSibling cost one
// step each and hand out counted nodes too. The node answers for IXMLDOMNode itself and hands
// every other interface (IXMLDOMElement, IXMLDOMText) of the real node out uncounted.
template <class Itf>
class CountingNodeOf : public test::FakeObject<Itf> {
public:
    CountingNodeOf(Itf* inner, DomSteps* steps, bool deleteWhenReleased)
        : inner_(inner), steps_(steps), deleteWhenReleased_(deleteWhenReleased) {}

    ULONG References() const { return static_cast<ULONG>(this->refs); }

    DOM_FORWARD(GetTypeInfoCount, (UINT* n), (n))
    DOM_FORWARD(GetTypeInfo, (UINT i, LCID l, ITypeInfo** t), (i, l, t))
    DOM_FORWARD(GetIDsOfNames, (REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d), (r, n, c, l, d))
    DOM_FORWARD(Invoke, (DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e, UINT* a),
                (d, r, l, f, p, v, e, a))
    DOM_FORWARD(get_nodeName, (BSTR* n), (n))
    DOM_FORWARD(get_nodeValue, (VARIANT* v), (v))
    DOM_FORWARD(put_nodeValue, (VARIANT v), (v))
    DOM_FORWARD(get_nodeType, (DOMNodeType* t), (t))
    DOM_FORWARD(get_parentNode, (IXMLDOMNode** n), (n))
    STDMETHODIMP get_childNodes(IXMLDOMNodeList** list) override {
        comkit::ComPtr<IXMLDOMNodeList> real;
        HRESULT hr = inner_->get_childNodes(real.Put());
        *list = SUCCEEDED(hr) && real ? new CountingList<IXMLDOMNodeList>(real.Get(), steps_) : nullptr;
        return hr;
    }
    STDMETHODIMP get_firstChild(IXMLDOMNode** node) override { return Step(inner_->get_firstChild(node), node); }
    DOM_FORWARD(get_lastChild, (IXMLDOMNode** n), (n))
    DOM_FORWARD(get_previousSibling, (IXMLDOMNode** n), (n))
    STDMETHODIMP get_nextSibling(IXMLDOMNode** node) override { return Step(inner_->get_nextSibling(node), node); }
    STDMETHODIMP get_attributes(IXMLDOMNamedNodeMap** map) override {
        comkit::ComPtr<IXMLDOMNamedNodeMap> real;
        HRESULT hr = inner_->get_attributes(real.Put());
        *map = SUCCEEDED(hr) && real ? new CountingAttributes(real.Get(), steps_) : nullptr;
        return hr;
    }
    DOM_FORWARD(insertBefore, (IXMLDOMNode* n, VARIANT r, IXMLDOMNode** o), (n, r, o))
    DOM_FORWARD(replaceChild, (IXMLDOMNode* n, IXMLDOMNode* r, IXMLDOMNode** o), (n, r, o))
    DOM_FORWARD(removeChild, (IXMLDOMNode* n, IXMLDOMNode** o), (n, o))
    DOM_FORWARD(appendChild, (IXMLDOMNode* n, IXMLDOMNode** o), (n, o))
    DOM_FORWARD(hasChildNodes, (VARIANT_BOOL* b), (b))
    DOM_FORWARD(get_ownerDocument, (IXMLDOMDocument** d), (d))
    DOM_FORWARD(cloneNode, (VARIANT_BOOL d, IXMLDOMNode** o), (d, o))
    DOM_FORWARD(get_nodeTypeString, (BSTR* t), (t))
    DOM_FORWARD(get_text, (BSTR* t), (t))
    DOM_FORWARD(put_text, (BSTR t), (t))
    DOM_FORWARD(get_specified, (VARIANT_BOOL* b), (b))
    DOM_FORWARD(get_definition, (IXMLDOMNode** n), (n))
    DOM_FORWARD(get_nodeTypedValue, (VARIANT* v), (v))
    DOM_FORWARD(put_nodeTypedValue, (VARIANT v), (v))
    DOM_FORWARD(get_dataType, (VARIANT* v), (v))
    DOM_FORWARD(put_dataType, (BSTR t), (t))
    DOM_FORWARD(get_xml, (BSTR* x), (x))
    DOM_FORWARD(transformNode, (IXMLDOMNode* s, BSTR* x), (s, x))
    DOM_FORWARD(selectNodes, (BSTR q, IXMLDOMNodeList** l), (q, l))
    DOM_FORWARD(selectSingleNode, (BSTR q, IXMLDOMNode** n), (q, n))
    DOM_FORWARD(get_parsed, (VARIANT_BOOL* b), (b))
    DOM_FORWARD(get_namespaceURI, (BSTR* n), (n))
    DOM_FORWARD(get_prefix, (BSTR* p), (p))
    DOM_FORWARD(get_baseName, (BSTR* n), (n))
    DOM_FORWARD(transformNodeToObject, (IXMLDOMNode* s, VARIANT o), (s, o))

protected:
    // IXMLDOMNode, the base of the node's interface, is the node itself; the rest is the real node's.
    HRESULT OtherInterface(REFIID riid, void** out) override {
        if (IsEqualIID(riid, IID_IXMLDOMNode)) return *out = static_cast<Itf*>(this), this->AddRef(), S_OK;
        return inner_->QueryInterface(riid, out);
    }
    void LastReleased() override {
        if (deleteWhenReleased_) delete this;
    }

    comkit::ComPtr<Itf> inner_;

private:
    // A node handed out is counted as well.
    HRESULT Step(HRESULT hr, IXMLDOMNode** node) {
        ++steps_->count;
        if (SUCCEEDED(hr) && *node) {
            IXMLDOMNode* real = *node;
            *node = new CountingNodeOf<IXMLDOMNode>(real, steps_, true);
            real->Release();
        }
        return hr;
    }

    DomSteps* steps_;
    bool deleteWhenReleased_;
};

// The element handed to the code under test; it lives on the test's stack.
class CountingElement : public CountingNodeOf<IXMLDOMElement> {
public:
    CountingElement(IXMLDOMElement* inner, DomSteps* steps) : CountingNodeOf(inner, steps, false) {}

    DOM_FORWARD(get_tagName, (BSTR* t), (t))
    DOM_FORWARD(getAttribute, (BSTR n, VARIANT* v), (n, v))
    DOM_FORWARD(setAttribute, (BSTR n, VARIANT v), (n, v))
    DOM_FORWARD(removeAttribute, (BSTR n), (n))
    DOM_FORWARD(getAttributeNode, (BSTR n, IXMLDOMAttribute** a), (n, a))
    DOM_FORWARD(setAttributeNode, (IXMLDOMAttribute* a, IXMLDOMAttribute** o), (a, o))
    DOM_FORWARD(removeAttributeNode, (IXMLDOMAttribute* a, IXMLDOMAttribute** o), (a, o))
    DOM_FORWARD(getElementsByTagName, (BSTR t, IXMLDOMNodeList** l), (t, l))
    DOM_FORWARD(normalize, (), ())
};

#undef DOM_FORWARD
