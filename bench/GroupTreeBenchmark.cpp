// Group-tree streams of 10,000 and 100,000 nodes, a wide tree (every node under the root) and a
// deep one (chains of depth 50), read three times through the record reader alone (every field
// of every record, the texts into an arena) and three times through the group-tree factory.
// Prints the first run beside the best of three, per node, the factory's ratio to the reader
// and how the time per node grows from 10,000 to 100,000 nodes, each beside its goal. A run of
// the smaller tree reads it ten times, so that every run covers 100,000 nodes: a run of a few
// milliseconds is too short to time on a shared machine. The node creations alone are timed
// too: a node's creation function makes its child collection.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <vector>

#include "BenchSupport.h"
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
const int kRuns = 3;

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
    double start = bench::NowUs();
    for (int i = 0; i < nodes; ++i) {
        comkit::ComObject<CGroupTreeNode>* node = nullptr;
        if (FAILED(comkit::ComObject<CGroupTreeNode>::Create(&node))) return 0;
        made.emplace_back(node);
    }
    return (bench::NowUs() - start) / nodes;
}

struct Timing {
    bench::StepTimes reader, factory;
    double creationPerNode;
    int nodesPerRun;
};

// Each run reads the stream repeats times.
Timing Measure(int nodes, bool deep, int repeats) {
    std::vector<uint8_t> bytes = TreeStream(nodes, deep);
    SAFEARRAY* array = ToSafeArray(bytes);
    VARIANT data;
    VariantInit(&data);
    V_VT(&data) = VT_ARRAY | VT_UI1;
    V_ARRAY(&data) = array;

    Timing t{{}, {}, NodeCreation(nodes + 1), nodes * repeats};
    ComPtr<ITSLVReader> reader;
    t.reader = bench::TimeRuns(kRuns, [&] {
        HRESULT hr = S_OK;
        for (int i = 0; i < repeats && SUCCEEDED(hr); ++i) {
            ComPtr<IStream> stream = qld::OpenByteStream(array);
            if (!reader) qld::AttachReader(reader, stream.Get());
            StringArena* arena = StringArena::Create();
            hr = ReadAlone(reader.Get(), stream.Get(), arena);
            arena->Release();
        }
        return hr;
    });
    ComPtr<ITMWQLGFactory> factory;
    HRESULT hr = CoCreateInstance(CLSID_QLGFactory, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWQLGFactory,
                                  factory.PutVoid());
    t.factory = bench::TimeRuns(kRuns, [&] {
        HRESULT built = hr;
        for (int i = 0; i < repeats && SUCCEEDED(built); ++i) {
            ComPtr<ITMWGroupTree> tree;
            built = factory->GetGroupTree(data, tree.Put());
            if (SUCCEEDED(built) && !tree) built = E_FAIL;
        }
        return built;
    });
    VariantClear(&data);
    return t;
}

int Run() {
    bool ok = true;
    for (bool deep : {false, true}) {
        const char* shape = deep ? "deep" : "wide";
        Timing small = Measure(10000, deep, 10), large = Measure(100000, deep, 1);
        for (const auto& [nodes, t] : {std::pair<int, Timing>(10000, small), std::pair<int, Timing>(100000, large)}) {
            char step[64];
            std::snprintf(step, sizeof step, "%s %6d reader", shape, nodes);
            bench::PrintStep(step, t.reader, t.nodesPerRun, "node");
            std::snprintf(step, sizeof step, "%s %6d GetGroupTree", shape, nodes);
            bench::PrintStep(step, t.factory, t.nodesPerRun, "node");
            std::snprintf(step, sizeof step, "GetGroupTree / reader, %s %d", shape, nodes);
            bench::PrintRatio(step, t.factory.best / t.reader.best, 3);
            std::printf("%s %6d node creation alone %8.3f us per node\n", shape, nodes, t.creationPerNode);
            ok = ok && SUCCEEDED(t.reader.hr) && SUCCEEDED(t.factory.hr);
        }
        char growth[64];
        std::snprintf(growth, sizeof growth, "per node, 100,000 / 10,000, %s", shape);
        bench::PrintRatio(growth, (large.factory.best / large.nodesPerRun) / (small.factory.best / small.nodesPerRun), 1.3);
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
