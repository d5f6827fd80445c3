// Group-tree streams of 10,000 and 100,000 nodes, a wide tree (every node under the root) and a
// deep one (chains of depth 50), read once through the record reader alone (every field of
// every record, the texts into an arena) and once through the group-tree factory. Prints the
// time per node of each, the factory's ratio to the reader and how the time per node grows
// from 10,000 to 100,000 nodes. A node's creation function activates its child collection by
// class ID through COM, which dominates under Wine; the node creations alone are timed too.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <vector>

#include "GroupTreeEncoder.h"
#include "comkit/ComPtr.h"
#include "src/base/ClassTable.h"
#include "src/grouptree/GroupTreeNode.h"
#include "src/QLDObjectModel/QLDStreamData.h"
#include "src/QLDObjectModel/SeqStringHelper.h"
#include "src/module/ResComModule.h"
#include "src/base/StringArena.h"
#include "vellumark.h"

using comkit::ComPtr;
using namespace streamtest;

namespace {

CResComModule g_module;
const int kDepth = 50;
// The best of a few rounds counts; fewer for the large streams.
int RoundsFor(int nodes) { return nodes > 10000 ? 1 : 3; }

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency.QuadPart;
}

// nodes group nodes; deep: in chains of kDepth, each node under the one before.
std::vector<uint8_t> TreeStream(int nodes, bool deep) {
    Encoder e;
    TreeHeaderRecord{uint16_t(kDepth), 0xFFFFFFFF, deep ? (nodes + kDepth - 1) / kDepth : nodes}.write(e);
    GroupNodeRecord node;
    node.children = 0;
    node.levelInHierarchy = 0;
    for (int i = 0; i < nodes; ++i) {
        if (!deep)
            node.path = {i};
        else if (i % kDepth == 0)
            node.path = {i / kDepth};
        else
            node.path.push_back(0);
        node.name = L"Group " + std::to_wstring(i);
        node.write(e);
    }
    e.endTag();
    return e.data();
}

// Every field of every record through the reader, as the factory asks for them.
HRESULT ReadAlone(ITSLVReader* reader, IStream* stream, StringArena* arena) {
    HRESULT hr = reader->Attach(stream);
    const wchar_t* text = nullptr;
    SeqStringHelper sink(&text, arena);
    while (SUCCEEDED(hr)) {
        USHORT tag = 0;
        VARIANT_BOOL end = VARIANT_FALSE, missing = VARIANT_FALSE;
        hr = reader->NextRecord(&tag, &end);
        if (FAILED(hr) || end || tag == 0) break;
        USHORT word = 0;
        ULONG mask = 0;
        LONG value = 0;
        ULONG remaining = 0;
        if (tag == kTreeHeader) {
            reader->ReadWord(&word, &missing);
            reader->ReadUInt32(&mask, &missing);
            reader->ReadLong(&value, &missing);
        } else if (tag == kGroupNode) {
            reader->ReadWord(&word, &missing);
            reader->ReadString(&sink, &missing);
            void* path = arena->Allocate(word * sizeof(ULONG) + alignof(ULONG) - 1);
            for (USHORT i = 0; i < word && path; ++i) reader->ReadLong(&value, &missing);
            reader->ReadLong(&value, &missing);
            reader->GetRemainingLength(&remaining);
            if (remaining > 0) {
                reader->ReadWord(&word, &missing);
                reader->ReadLong(&value, &missing);
            }
        }
        if (missing) hr = E_FAIL;
    }
    return hr;
}

// The time per node of creating nodes through their creation function.
double NodeCreation(int nodes) {
    std::vector<ComPtr<ITMWGroupTreeNode>> made;
    made.reserve(static_cast<size_t>(nodes));
    double start = Now();
    for (int i = 0; i < nodes; ++i) {
        comkit::ComObject<CGroupTreeNode>* node = nullptr;
        if (FAILED(comkit::ComObject<CGroupTreeNode>::Create(&node))) return 0;
        made.emplace_back(node);
    }
    return (Now() - start) / nodes;
}

struct Timing {
    double readerPerNode, factoryPerNode, creationPerNode;
    bool ok;
};

Timing Measure(int nodes, bool deep) {
    std::vector<uint8_t> bytes = TreeStream(nodes, deep);
    SAFEARRAY* array = ToSafeArray(bytes);
    VARIANT data;
    VariantInit(&data);
    V_VT(&data) = VT_ARRAY | VT_UI1;
    V_ARRAY(&data) = array;

    Timing t{1e9, 1e9, NodeCreation(nodes + 1), true};
    ComPtr<ITSLVReader> reader;
    ComPtr<ITMWQLGFactory> factory;
    t.ok = SUCCEEDED(CoCreateInstance(CLSID_QLGFactory, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWQLGFactory,
                                      factory.PutVoid()));
    for (int round = 0; round < RoundsFor(nodes) && t.ok; ++round) {
        ComPtr<IStream> stream = qld::OpenByteStream(array);
        if (!reader) qld::AttachReader(reader, stream.Get());
        StringArena* arena = StringArena::Create();
        double start = Now();
        HRESULT hr = ReadAlone(reader.Get(), stream.Get(), arena);
        double readerTime = Now() - start;
        arena->Release();

        ComPtr<ITMWGroupTree> tree;
        start = Now();
        HRESULT built = factory->GetGroupTree(data, tree.Put());
        double factoryTime = Now() - start;
        t.ok = SUCCEEDED(hr) && SUCCEEDED(built) && tree;
        if (readerTime / nodes < t.readerPerNode) t.readerPerNode = readerTime / nodes;
        if (factoryTime / nodes < t.factoryPerNode) t.factoryPerNode = factoryTime / nodes;
    }
    VariantClear(&data);
    return t;
}

int Run() {
    bool ok = true;
    for (bool deep : {false, true}) {
        Timing small = Measure(10000, deep), large = Measure(100000, deep);
        for (const auto& [nodes, t] : {std::pair<int, Timing>(10000, small), std::pair<int, Timing>(100000, large)}) {
            std::printf("%-4s %6d nodes  reader %7.3f us/node  GetGroupTree %8.3f us/node  ratio %6.2f%s\n",
                        deep ? "deep" : "wide", nodes, 1e6 * t.readerPerNode, 1e6 * t.factoryPerNode,
                        t.factoryPerNode / t.readerPerNode, t.ok ? "" : "  FAILED");
            std::printf("%-4s %6d nodes  node creation alone (its collection's COM activation) %8.3f us/node\n",
                        deep ? "deep" : "wide", nodes, 1e6 * t.creationPerNode);
            ok = ok && t.ok;
        }
        std::printf("%-4s GetGroupTree per node, 100,000 against 10,000 nodes: %5.2f (1.00 is linear)\n",
                    deep ? "deep" : "wide", large.factoryPerNode / small.factoryPerNode);
    }
    return ok ? 0 : 1;
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    g_module.Init(g_classTable, GetModuleHandleW(nullptr), &LIBID_VELLUMARKLib);
    int status = 1;
    try {
        status = Run();
    } catch (...) {
        std::printf("FAILED: a stream could not be opened\n");
    }
    g_module.Term();
    CoUninitialize();
    return status;
}
