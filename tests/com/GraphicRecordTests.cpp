// Graphic objects from page streams, through the registered library: pictures in the report's
// image tables and the stream each object gets over them, the OLE, blob, chart, map, graphic
// and Flash instances, and the page's lines, boxes and placeholders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageStreamSupport.h"
#include "XmlSupport.h"
#include "vellumark_internal.h"

using namespace pagestream;
using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

// A page whose section holds the given records, with the definitions and images written after
// the report (definition i is entry i of the report's list).
MinimalPage GraphicPage(std::function<void(Encoder&)> definitionsAndImages, std::function<void(Encoder&)> instances) {
    // Both callbacks are moved into the page and run later, when it is encoded, so lambdas passed
    // here must hold by value whatever they need. nullptr is accepted for the instances and leaves
    // that callback empty.
    MinimalPage p;
    p.afterReport = std::move(definitionsAndImages);
    p.afterSections = std::move(instances);
    return p;
}

// The stream must not be null. A failed Stat is reported as a test failure and the zeroed
// structure then gives a size of 0.
ULONGLONG StreamSize(IStream* stream) {
    STATSTG stat = {};
    // STATFLAG_NONAME keeps Stat from allocating a name that the caller would have to free.
    EXPECT_EQ(S_OK, stream->Stat(&stat, STATFLAG_NONAME));
    return stat.cbSize.QuadPart;
}

// A seek of zero bytes from the current position reports where the stream stands without moving
// it, so a later read is not disturbed.
ULONGLONG StreamPosition(IStream* stream) {
    LARGE_INTEGER zero = {};
    ULARGE_INTEGER at = {};
    EXPECT_EQ(S_OK, stream->Seek(zero, STREAM_SEEK_CUR, &at));
    return at.QuadPart;
}

// Reads from the current position, not from the start, and leaves the stream at its end. A failed
// read ends the loop like the end of data does, so an error shows up as too few bytes.
std::vector<uint8_t> ReadAll(IStream* stream) {
    std::vector<uint8_t> bytes;
    // The buffer is smaller than the larger pictures on purpose of the loop: 1000 bytes arrive as
    // three reads of 256, one of 232 and a last one of 0 that ends it.
    uint8_t buffer[256];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &read)) && read > 0) bytes.insert(bytes.end(), buffer, buffer + read);
    return bytes;
}

// Each build puts its result into the page member, and the readers below look only at section 0 of
// that page. A test that builds several times therefore sees the latest page, and streams it wants
// to compare must be taken while that page is current.
class GraphicRecords : public FactoryTest {
protected:
    // The encoded page is a temporary that lives until Build has returned, so the bytes stay valid
    // for the whole call.
    HRESULT BuildPage(const MinimalPage& p) { return Build(p.encode().data(), page); }
    // The object saved to XML and loaded into a new page; null, with a failure, when either fails.
    static ComPtr<ITMWPageObjectInstance> ThroughXml(IUnknown* object) {
        // Starts as a failure, so a save that does not set the result cannot pass for a success.
        HRESULT hr = E_FAIL;
        ComPtr<IXMLDOMElement> saved = xmltest::Saved(object, &hr);
        EXPECT_EQ(S_OK, hr) << LastErrorText();
        if (FAILED(hr)) return nullptr;
        ComPtr<ITMWPageObjectInstance> loaded =
            xmltest::Loaded<ITMWPageObjectInstance>(CLSID_PageObjectInstance, saved.Get());
        EXPECT_TRUE(loaded) << LastErrorText();
        return loaded;
    }
    // The index counts from 0 within the section's list. The tests also use the result as a type
    // check: a null pointer means that the object at this place does not offer the interface asked
    // for.
    template <class I>
    ComPtr<I> Object(LONG j) {
        return ObjectOf<I>(page.Get(), 0, j);
    }
    LONG ObjectCount() {
        ComPtr<ITMWSectionInstance> section = SectionOf(page.Get(), 0);
        ComPtr<ITMWReportObjectInstances> objects;
        // Stays -1 when the section, the collection or the count cannot be had, which keeps such a
        // failure apart from an empty section with its 0.
        LONG n = -1;
        if (section && SUCCEEDED(section->get_ReportObjectInstances(objects.Put())) && objects) objects->get_Count(&n);
        return n;
    }
    // The result is null both when there is no graphic object at this index and when the object
    // has no picture. Only the second case is checked for S_OK here, so a test that expects null
    // should first make sure that the object exists.
    ComPtr<IStream> ImageData(LONG j) {
        ComPtr<ITMWGraphicObjectInstance> graphic = Object<ITMWGraphicObjectInstance>(j);
        ComPtr<IStream> stream;
        if (graphic) {
            EXPECT_EQ(S_OK, graphic->get_ImageData(stream.Put()));
        }
        return stream;
    }
    MwImageFormatEnum ImageFormat(LONG j) {
        ComPtr<ITMWGraphicObjectInstance> graphic = Object<ITMWGraphicObjectInstance>(j);
        // A value outside the expected formats: with no object at this index the comparison in the
        // test fails instead of matching by chance.
        MwImageFormatEnum format = MwImageFormatEnum(-1);
        if (graphic) {
            EXPECT_EQ(S_OK, graphic->get_ImageFormat(&format));
        }
        return format;
    }
    // The page of the last build. The unload test must reset it by hand, since a page still held
    // here would keep the library in use.
    ComPtr<ITMWPageObjectInstance> page;
};

TEST_F(GraphicRecords, ABlobShowsItsPictureWithTheFieldNameOfItsDefinition) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kBlobDefinition).write(e);
            // The picture is found by its id, 7, which the instance below repeats; the 0 beside it
            // picks the first definition of the report.
            ImageRecord{kBitmapImage, 7, PictureBytes(1000)}.write(e);
        },
        [](Encoder& e) { ImageInstance(kBlobInstance, 0, 7).write(e); });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    EXPECT_EQ(mwImageFormatDIB, ImageFormat(0));
    ComPtr<IStream> stream = ImageData(0);
    ASSERT_TRUE(stream);
    EXPECT_EQ(1000u, StreamSize(stream.Get()));
    // Must come before ReadAll, which moves the position. The stream has to be handed out at its
    // start even though its size was asked for first.
    EXPECT_EQ(0u, StreamPosition(stream.Get()));
    EXPECT_EQ(PictureBytes(1000), ReadAll(stream.Get()));
    ComPtr<ITMWBlobFieldObjectInstance> blob = Object<ITMWBlobFieldObjectInstance>(0);
    ASSERT_TRUE(blob);
    EXPECT_EQ(L"Photo", TextOf(blob.Get(), &ITMWBlobFieldObjectInstance::get_FieldName));
    ComPtr<ByteArray> bytes;
    ASSERT_EQ(S_OK, blob->get_ImageByteArray(bytes.Put()));
    ASSERT_TRUE(bytes);
    // The blob interface alone does not settle the kind, because a graphic instance offers that
    // interface too, as a later test shows.
    MwObjectInstanceKindEnum kind{};
    EXPECT_EQ(S_OK, blob->get_Kind(&kind));
    EXPECT_EQ(mwObjectInstanceKindBlobFieldObject, kind);
}

TEST_F(GraphicRecords, EachObjectReadsThePictureFromItsOwnStart) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kBlobDefinition).write(e);
            ImageRecord{kJpegImage, 3, PictureBytes(1000, 9)}.write(e);
        },
        [](Encoder& e) {
            // Two objects share image 3, so the table holds the bytes once while each object must
            // have a position of its own.
            ImageInstance(kBlobInstance, 0, 3).write(e);
            ImageInstance(kBlobInstanceToo, 0, 3).write(e);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    // Both streams are taken before either is read. With a shared position, reading the first to
    // its end would leave the second at 1000 instead of 0.
    ComPtr<IStream> first = ImageData(0), second = ImageData(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(mwImageFormatJPEG, ImageFormat(1));
    EXPECT_EQ(PictureBytes(1000, 9), ReadAll(first.Get()));
    EXPECT_EQ(1000u, StreamPosition(first.Get()));
    EXPECT_EQ(0u, StreamPosition(second.Get()));
    EXPECT_EQ(PictureBytes(1000, 9), ReadAll(second.Get()));
}

TEST_F(GraphicRecords, AMetafileOfAnIdWinsOverABitmapOfTheSameId) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kOleDefinition).write(e);
            // The pictures differ in length, so the size of the stream tells which record was
            // chosen: 10 bytes for the bitmap, 20 for the metafile of the same id.
            ImageRecord{kBitmapImage, 1, PictureBytes(10)}.write(e);
            ImageRecord{kMetafileImage, 1, PictureBytes(20)}.write(e);
            // A later image of an id takes the earlier one's place.
            ImageRecord{kBitmapImage, 2, PictureBytes(5)}.write(e);
            // Bitmap and JPEG compete for the same id here, and the later one stays: the second
            // object must report JPEG and 6 bytes, not DIB and 5.
            ImageRecord{kJpegImage, 2, PictureBytes(6)}.write(e);
        },
        [](Encoder& e) {
            ImageInstance(kOleInstance, 0, 1).write(e);
            ImageInstanceRecord ole = ImageInstance(kOleInstance, 0, 2);
            // A negative value must neither stop the build nor change which picture the object
            // gets.
            ole.oleValue = -3;
            ole.write(e);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ASSERT_TRUE(Object<ITMWOleObjectInstance>(0));
    EXPECT_EQ(mwImageFormatEnhancedMetafile, ImageFormat(0));
    // The temporary pointer lives until the end of the whole expression, so the raw stream is
    // still valid inside StreamSize.
    EXPECT_EQ(20u, StreamSize(ImageData(0).Get()));
    EXPECT_EQ(mwImageFormatJPEG, ImageFormat(1));
    EXPECT_EQ(6u, StreamSize(ImageData(1).Get()));
}

TEST_F(GraphicRecords, AnEmptyPictureIsAnEmptyStreamAndAnEmptyArray) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kBlobDefinition).write(e);
            // The table does hold id 4, with no bytes. That is a different case from an id that is
            // missing, which fails the page, and from an object without a picture, which gives a
            // null stream.
            ImageRecord{kBitmapImage, 4, {}}.write(e);
        },
        [](Encoder& e) { ImageInstance(kBlobInstance, 0, 4).write(e); });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ComPtr<IStream> stream = ImageData(0);
    ASSERT_TRUE(stream);
    EXPECT_EQ(0u, StreamSize(stream.Get()));
    EXPECT_TRUE(ReadAll(stream.Get()).empty());
    // Used without a check because the stream above was not null, which already proves that object
    // 0 offers this interface.
    ComPtr<ITMWGraphicObjectInstance> graphic = Object<ITMWGraphicObjectInstance>(0);
    ComPtr<ByteArray> bytes;
    ASSERT_EQ(S_OK, graphic->get_ImageByteArray(bytes.Put())) << LastErrorText();
    ASSERT_TRUE(bytes);
}

TEST_F(GraphicRecords, ImagesGoToTheReportTheirTagsCountTo) {
    // Report 1, then report 2 (the current one, holding the definitions). Bitmaps before tag 71
    // belong to report 1, after it to report 2; movies after tag 111 to report 2.
    auto head = [](Encoder& e) {
        // The page's own report record is written before this callback runs, so bitmap 5 and movie
        // 8 fall to report 1.
        ImageRecord{kBitmapImage, 5, PictureBytes(5)}.write(e);
        ImageRecord{kFlashImage, 8, PictureBytes(8)}.write(e);
        ReportRecord{}.write(e);
        // The definitions follow the second report because instances are resolved against the
        // current one: the blob becomes its entry 0 and the Flash definition its entry 1.
        GraphicDefinition(kBlobDefinition).write(e);
        GraphicDefinition(kFlashDefinition).write(e);
        // Moves bitmaps on to report 2 but leaves movies where they were. The two kinds are
        // counted separately, so movie 9 needs the other tag before it.
        e.record(kImageReportA);
        ImageRecord{kBitmapImage, 6, PictureBytes(6)}.write(e);
        e.record(kImageReportB);
        ImageRecord{kFlashImage, 9, PictureBytes(9)}.write(e);
    };
    FlashInstanceRecord movie;
    movie.common.definition = 1;
    movie.imageId = 9;
    // The lambda copies the movie, so changing its image id further down affects only the builds
    // that come after.
    ASSERT_EQ(S_OK, BuildPage(GraphicPage(head, [movie](Encoder& e) {
                  ImageInstance(kBlobInstance, 0, 6).write(e);
                  movie.write(e);
              }))) << LastErrorText();
    EXPECT_EQ(6u, StreamSize(ImageData(0).Get()));
    EXPECT_EQ(mwImageFormatSWF, ImageFormat(1));
    EXPECT_EQ(9u, StreamSize(ImageData(1).Get()));

    // Pictures of the first report are not the current report's.
    EXPECT_EQ(E_FAIL, BuildPage(GraphicPage(head, [](Encoder& e) { ImageInstance(kBlobInstance, 0, 5).write(e); })));
    // Movie 8 was written before the second report and so belongs to report 1. The instance asks
    // report 2 for it and the page fails, as with bitmap 5 above.
    movie.imageId = 8;
    EXPECT_EQ(E_FAIL, BuildPage(GraphicPage(head, [movie](Encoder& e) { movie.write(e); })));

    // A third report index names no report: the image record rejects the stream.
    EXPECT_EQ(E_FAIL, BuildPage(GraphicPage(
                          [head](Encoder& e) {
                              head(e);
                              // The head has already moved bitmaps to report 2, so this second
                              // step points at a third report, and there are only two. The step
                              // itself is accepted; the image that follows it is what fails.
                              e.record(kImageReportA);
                              ImageRecord{kMetafileImage, 1, PictureBytes(3)}.write(e);
                          },
                          nullptr)));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"106")) << LastErrorText();
    EXPECT_EQ(E_FAIL, BuildPage(GraphicPage(
                          [head](Encoder& e) {
                              head(e);
                              // The same for movies, whose own count is also at 2 after the head.
                              // No instances are needed, as the stream is rejected before any
                              // object could use the picture.
                              e.record(kImageReportB);
                              ImageRecord{kFlashImage, 1, PictureBytes(3)}.write(e);
                          },
                          nullptr)));
}

TEST_F(GraphicRecords, AMapWhosePictureIdIs32767OrMoreIsDropped) {
    auto definitions = [](Encoder& e) {
        GraphicDefinition(kMapDefinition).write(e);
        // Only the highest id still accepted has a picture. The two dropped maps name ids that are
        // in no table, and the page must build all the same, although a missing picture fails the
        // page for a blob.
        ImageRecord{kBitmapImage, 32766, PictureBytes(4)}.write(e);
    };
    ASSERT_EQ(S_OK, BuildPage(GraphicPage(definitions, [](Encoder& e) {
                  ImageInstance(kMapInstance, 0, 32767).write(e);
                  ImageInstance(kMapInstance, 0, 65535).write(e);
                  ImageInstance(kMapInstance, 0, 32766).write(e);
              }))) << LastErrorText();
    // Dropped maps leave no gap: the third record, with id 32766, becomes object 0.
    EXPECT_EQ(1, ObjectCount());
    ASSERT_TRUE(Object<ITMWMapObjectInstance>(0));
    EXPECT_EQ(4u, StreamSize(ImageData(0).Get()));
}

TEST_F(GraphicRecords, ChartFlagBytesGiveTheAnalysisGridType) {
    struct Case {
        uint8_t flags;
        MwAnalysisGridEnum type;
    };
    // In these cases the upper four bits change nothing: 0x18 gives the same type as 0x08, and
    // 0xF4 the same as 0x04. Of the lower bits, 2, 4 or 8 alone picks a type; 0, 1 and the
    // mixtures 0x06 and 0x0F fall back to group.
    const Case cases[] = {{0x00, mwAnalysisGridGroup},  {0x01, mwAnalysisGridGroup},    {0x02, mwAnalysisGridDetail},
                          {0x04, mwAnalysisGridCrossTab}, {0x06, mwAnalysisGridGroup}, {0x08, mwAnalysisGridOlap},
                          {0x18, mwAnalysisGridOlap},   {0xF4, mwAnalysisGridCrossTab}, {0x0F, mwAnalysisGridGroup}};
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(int(c.flags));
        // Charts and maps keep the flags in the same place of their definitions, so every byte has
        // to give the same type for both.
        for (uint16_t tag : {kChartDefinition, kMapDefinition}) {
            GraphicDefinitionRecord definition = GraphicDefinition(tag);
            definition.analysisFlags = c.flags;
            const uint16_t instance = tag == kChartDefinition ? kChartInstance : kMapInstance;
            ASSERT_EQ(S_OK, BuildPage(GraphicPage(
                                [definition](Encoder& e) {
                                    definition.write(e);
                                    // Zero is an ordinary picture id for charts and maps: the
                                    // instance below names it, and without this record the build
                                    // would lack its picture.
                                    ImageRecord{kBitmapImage, 0, PictureBytes(2)}.write(e);
                                },
                                [instance](Encoder& e) { ImageInstance(instance, 0, 0).write(e); })))
                << LastErrorText();
            ComPtr<ITMWAnalysisObjectInstance> analysis = Object<ITMWAnalysisObjectInstance>(0);
            ASSERT_TRUE(analysis);
            // Starts outside the known types, so a getter that returns S_OK without writing is
            // caught.
            MwAnalysisGridEnum type = MwAnalysisGridEnum(-1);
            EXPECT_EQ(S_OK, analysis->get_AnalysisGridType(&type));
            EXPECT_EQ(c.type, type);
            MwObjectInstanceKindEnum kind{};
            analysis->get_Kind(&kind);
            EXPECT_EQ(tag == kChartDefinition ? mwObjectInstanceKindChartObject : mwObjectInstanceKindMapObject, kind);
        }
    }
}

TEST_F(GraphicRecords, AGraphicInstanceIsABlobWithoutPictureOrField) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinitionRecord definition = GraphicDefinition(kGraphicDefinition);
            definition.toolTip = Text(std::wstring(L"A drawing"));
            definition.objectName = Text(std::wstring(L"Picture1"));
            // No image record follows. The instance still names id 0, and the build must succeed
            // because a graphic instance does not look its picture up.
            definition.write(e);
        },
        [](Encoder& e) { ImageInstance(kGraphicInstance, 0, 0).write(e); });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ComPtr<ITMWBlobFieldObjectInstance> blob = Object<ITMWBlobFieldObjectInstance>(0);
    ASSERT_TRUE(blob);
    EXPECT_EQ(L"(null)", TextOf(blob.Get(), &ITMWBlobFieldObjectInstance::get_FieldName));
    EXPECT_EQ(L"A drawing", TextOf(blob.Get(), &ITMWBlobFieldObjectInstance::get_ToolTipText));
    EXPECT_EQ(L"Picture1", TextOf(blob.Get(), &ITMWBlobFieldObjectInstance::get_ReportObjectName));
    // The object was checked above, so null here means that it has no picture. ImageData itself
    // checks that the getter answers S_OK in this case rather than an error.
    EXPECT_FALSE(ImageData(0));
}

TEST_F(GraphicRecords, FlashParametersAndTheEmbeddedMovie) {
    FlashInstanceRecord movie;
    movie.imageId = 2;
    movie.swfLocation = std::wstring(L"intro.swf");
    // Three kinds of pair: a full one, one whose value is null and one whose value is empty. An
    // empty value is still a value, so only the middle pair disappears.
    movie.params = {{std::wstring(L"loop"), std::wstring(L"true")}, {std::wstring(L"quality"), std::nullopt},
                    {std::wstring(L"scale"), std::wstring(L"")}};
    // The same movie and the same table are built twice; only the definition's flag differs, so
    // any difference in the picture comes from that flag.
    for (uint8_t embedded : {0, 1}) {
        SCOPED_TRACE(int(embedded));
        GraphicDefinitionRecord definition = GraphicDefinition(kFlashDefinition);
        definition.flashFlags = embedded;
        ASSERT_EQ(S_OK, BuildPage(GraphicPage(
                            [definition](Encoder& e) {
                                definition.write(e);
                                ImageRecord{kFlashImage, 2, PictureBytes(30)}.write(e);
                            },
                            [movie](Encoder& e) { movie.write(e); })))
            << LastErrorText();
        ComPtr<ITMWFlashObjectInstance> flash = Object<ITMWFlashObjectInstance>(0);
        ASSERT_TRUE(flash);
        EXPECT_EQ(L"intro.swf", TextOf(flash.Get(), &ITMWFlashObjectInstance::get_SWFLocation));
        ComPtr<ITMWFlashObjectInstanceEx> ex;
        ASSERT_EQ(S_OK, flash->QueryInterface(IID_ITMWFlashObjectInstanceEx, ex.PutVoid()));
        _MWStringListNode *names = nullptr, *values = nullptr;
        ASSERT_EQ(S_OK, ex->getParamNames(&names));
        ASSERT_EQ(S_OK, ex->getParamValues(&values));
        // The pair whose value is null is left out whole.
        std::vector<std::wstring> n, v;
        for (; names; names = names->pNext) n.push_back(names->pString);
        for (; values; values = values->pNext) v.push_back(values->pString);
        // Names and values belong together by position. Leaving out only the null value would pair
        // "quality" with the empty text of "scale", so both lists must shrink to two.
        EXPECT_EQ((std::vector<std::wstring>{L"loop", L"scale"}), n);
        EXPECT_EQ((std::vector<std::wstring>{L"true", L""}), v);
        // The collection must agree with the linked list: three pairs were written and two are
        // left.
        ComPtr<StringCollection> collection;
        ASSERT_EQ(S_OK, flash->get_ParamValues(collection.Put()));
        LONG count = 0;
        collection->get_Count(&count);
        EXPECT_EQ(2, count);
        // Starts as true so that the pass with flag 0 fails if the getter writes nothing.
        VARIANT_BOOL isEmbedded = VARIANT_TRUE;
        EXPECT_EQ(S_OK, flash->get_IsEmbedded(&isEmbedded));
        EXPECT_EQ(embedded ? VARIANT_TRUE : VARIANT_FALSE, isEmbedded);
        // Content that is not embedded has no picture, even when the table holds its id.
        ComPtr<IStream> stream = ImageData(0);
        EXPECT_EQ(bool(embedded), bool(stream));
        if (stream) {
            EXPECT_EQ(mwImageFormatSWF, ImageFormat(0));
            EXPECT_EQ(30u, StreamSize(stream.Get()));
        }
    }
}

TEST_F(GraphicRecords, EveryKindClonesEqualAndComesBackEqualFromXml) {
    FlashInstanceRecord movie;
    movie.common.definition = 5;
    movie.imageId = 3;
    movie.params = {{std::wstring(L"loop"), std::wstring(L"true")}};
    struct Case {
        const char* what;
        std::function<void(Encoder&)> write;
    };
    const Case cases[] = {
        {"blob", [](Encoder& e) { ImageInstance(kBlobInstance, 0, 1).write(e); }},
        {"chart", [](Encoder& e) { ImageInstance(kChartInstance, 1, 1).write(e); }},
        {"map", [](Encoder& e) { ImageInstance(kMapInstance, 2, 2).write(e); }},
        {"OLE", [](Encoder& e) { ImageInstance(kOleInstance, 3, 2).write(e); }},
        {"graphic", [](Encoder& e) { ImageInstance(kGraphicInstance, 4, 0).write(e); }},
        {"Flash", [movie](Encoder& e) { movie.write(e); }},
        {"line and box",
         [](Encoder& e) {
             DrawingInstanceRecord line;
             line.definition = 6;
             line.write(e);
             DrawingInstanceRecord box;
             box.tag = kBoxInstance;
             box.definition = 7;
             // Sets the bit for the closed bottom, so the copies have a value other than the
             // default to carry over.
             box.boxFlags = 2;
             box.write(e);
         }},
    };
    auto definitions = [](Encoder& e) {
        // All definitions and pictures are present in every case; only the instances change.
        // Bitmap 1, metafile 2 and movie 3 match the image ids used in the cases above.
        for (uint16_t tag : {kBlobDefinition, kChartDefinition, kMapDefinition, kOleDefinition, kGraphicDefinition,
                             kFlashDefinition})
            GraphicDefinition(tag).write(e);
        DrawingDefinitionRecord line;
        line.objectName = Text(std::wstring(L"Rule"));
        line.write(e);
        DrawingDefinitionRecord box;
        box.tag = kBoxDefinition;
        box.write(e);
        ImageRecord{kBitmapImage, 1, PictureBytes(100)}.write(e);
        ImageRecord{kMetafileImage, 2, PictureBytes(50)}.write(e);
        ImageRecord{kFlashImage, 3, PictureBytes(70)}.write(e);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved before anything read the pictures, the page keeps them.
        ASSERT_EQ(S_OK, BuildPage(GraphicPage(definitions, c.write))) << LastErrorText();
        // Nothing may touch the page between its build and this call, or the case of pictures
        // nobody has read yet would no longer be tested.
        EXPECT_TRUE(xmltest::ComesBackEqual(page.Get(), CLSID_PageObjectInstance));
        // So does a clone.
        ASSERT_EQ(S_OK, BuildPage(GraphicPage(definitions, c.write))) << LastErrorText();
        ComPtr<ITMWPageObjectInstance> clone;
        ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
        // Starts as false, so a compare that succeeds without writing its answer fails the test.
        VARIANT_BOOL equal = VARIANT_FALSE;
        ASSERT_EQ(S_OK, clone->Equals(page.Get(), &equal)) << LastErrorText();
        EXPECT_EQ(VARIANT_TRUE, equal);
    }
}

TEST_F(GraphicRecords, AHostThatLetGoOfEverythingCanUnloadTheLibrary) {
    // A build, a clone, a compare, a save and a load each create many objects; none of them
    // may keep a class factory of the library once it has returned.
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kBlobDefinition).write(e);
            ImageRecord{kBitmapImage, 1, PictureBytes(10)}.write(e);
        },
        [](Encoder& e) {
            ImageInstance(kBlobInstance, 0, 1).write(e);
            ImageInstance(kBlobInstanceToo, 0, 1).write(e);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ComPtr<ITMWPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
    // The copies form a chain: the page is cloned, the clone is saved and loaded, and the result
    // is compared with the first page. One compare thus covers a loss in any step.
    ComPtr<ITMWPageObjectInstance> loaded = ThroughXml(clone.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, loaded->Equals(page.Get(), &equal)) << LastErrorText();
    EXPECT_EQ(VARIANT_TRUE, equal);

    // DllCanUnloadNow answers S_OK only when no object or lock of the library is left, so every
    // pointer has to go first, including the fixture's page and factory. Any new pointer added to
    // this test needs a reset here as well.
    loaded.Reset();
    clone.Reset();
    page.Reset();
    factory.Reset();
    EXPECT_EQ(S_OK, test::CallDllCanUnloadNow());
}

// Pages of many thousand objects: an entry of their own, since heap checking makes them take minutes.
class PictureScale : public GraphicRecords {};

TEST_F(PictureScale, SeventyThousandPicturesAreBuiltClonedAndFreed) {
    // More byte arrays live at once than the platform has movable memory handles.
    const int kObjects = 70000;
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            GraphicDefinition(kBlobDefinition).write(e);
            ImageRecord{kBitmapImage, 1, PictureBytes(16)}.write(e);
        },
        [](Encoder& e) {
            // All instances share one picture of 16 bytes, which keeps the stream small while each
            // object is still separate. The count of 70000 is also more than a 16-bit index can
            // hold. kObjects needs no capture because it is a constant.
            for (int i = 0; i < kObjects; ++i) ImageInstance(kBlobInstance, 0, 1).write(e);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    // Stops here when objects are missing, since the last index read from the clone below depends
    // on the exact count.
    ASSERT_EQ(kObjects, ObjectCount());
    ComPtr<ITMWPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
    // The last object of the clone, index 69999, is the one most likely to suffer if a resource
    // ran out on the way.
    ComPtr<ITMWBlobFieldObjectInstance> last = ObjectOf<ITMWBlobFieldObjectInstance>(clone.Get(), 0, kObjects - 1);
    ASSERT_TRUE(last);
    ComPtr<ByteArray> bytes;
    ASSERT_EQ(S_OK, last->get_ImageByteArray(bytes.Put()));
    LONG size = 0;
    // Asking for the size shows that the array really holds the picture, not just that an array
    // object was made.
    ASSERT_EQ(S_OK, bytes->get_Size(&size));
    EXPECT_EQ(16, size);
}

TEST_F(GraphicRecords, BuildsThatCannotFindWhatTheyNeedFailThePage) {
    FlashInstanceRecord movie;
    movie.imageId = 4;  // not in the movie table
    struct Case {
        const char* what;
        std::function<void(Encoder&)> definitions, instances;
    };
    const Case cases[] = {
        {"a picture in no table",
         [](Encoder& e) { GraphicDefinition(kBlobDefinition).write(e); },
         [](Encoder& e) { ImageInstance(kBlobInstance, 0, 1).write(e); }},
        {"a blob of another definition",
         [](Encoder& e) {
             GraphicDefinition(kGraphicDefinition).write(e);
             // The picture is there, so the wrong kind of definition is the only thing left that
             // can fail the build.
             ImageRecord{kBitmapImage, 1, PictureBytes(2)}.write(e);
         },
         [](Encoder& e) { ImageInstance(kBlobInstance, 0, 1).write(e); }},
        {"a chart of a blob definition",
         [](Encoder& e) {
             GraphicDefinition(kBlobDefinition).write(e);
             // As above, the picture exists and the fault lies in the definition alone: the entry
             // is there but describes a blob.
             ImageRecord{kBitmapImage, 1, PictureBytes(2)}.write(e);
         },
         [](Encoder& e) { ImageInstance(kChartInstance, 0, 1).write(e); }},
        {"a Flash object of another definition",
         [](Encoder& e) { GraphicDefinition(kOleDefinition).write(e); }, [movie](Encoder& e) { movie.write(e); }},
        {"an embedded movie not in the table",
         [](Encoder& e) {
             GraphicDefinition(kFlashDefinition).write(e);
             // A bitmap with the movie's id 4. Pictures and movies are looked up in separate
             // tables, so it must not be taken for the movie.
             ImageRecord{kBitmapImage, 4, PictureBytes(2)}.write(e);
         },
         [movie](Encoder& e) { movie.write(e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(E_FAIL, BuildPage(GraphicPage(c.definitions, c.instances)));
        // A failed build must not hand out a half-made page.
        EXPECT_FALSE(page);
    }
}

TEST_F(GraphicRecords, OleRecordsAreSteppedOverWhileTheirIgnoreFlagIsSet) {
    MinimalPage p = GraphicPage(
        [](Encoder& e) {
            // The blob takes entry 0 so that the OLE definition that counts lands on entry 1. If
            // the ignored one took a place in the list, entry 1 would be that one instead.
            GraphicDefinition(kBlobDefinition).write(e);  // entry 0
            e.record(kOleDefinitionsIgnored);
            GraphicDefinition(kOleDefinition).write(e);  // stepped over
            e.record(kOleDefinitionsRead);
            GraphicDefinition(kOleDefinition).write(e);  // entry 1
            ImageRecord{kBitmapImage, 0, PictureBytes(2)}.write(e);
        },
        [](Encoder& e) {
            // The flag for instances is separate from the one for definitions: reading was
            // switched on again above, yet this tag must still hide the next OLE instance.
            e.record(kOleInstancesIgnored);
            // Valid in every other respect, with the same definition and picture as the next one,
            // so the count of one object shows that it was stepped over and not rejected.
            ImageInstance(kOleInstance, 1, 0).write(e);
            e.record(kOleInstancesRead);
            ImageInstance(kOleInstance, 1, 0).write(e);
            // Entry 2 would be the ignored definition: there is none.
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    EXPECT_EQ(1, ObjectCount());
    EXPECT_TRUE(Object<ITMWOleObjectInstance>(0));
}

TEST_F(GraphicRecords, AnOleOrChartDefinitionBeforeAnyReportRejectsTheStream) {
    for (uint16_t tag : {kOleDefinition, kChartDefinition, kBlobDefinition, kMapDefinition, kGraphicDefinition}) {
        SCOPED_TRACE(tag);
        // A bare stream with no report record, so the definition has no list to go to. MinimalPage
        // cannot be used, as it writes its report first.
        Encoder e;
        GraphicDefinition(tag).write(e);
        EXPECT_EQ(E_FAIL, Build(e.data(), page));
        // The error text has to name the tag of the rejected record, which shows that the
        // definition failed and not something later.
        EXPECT_NE(std::wstring::npos, LastErrorText().find(std::to_wstring(tag))) << LastErrorText();
    }
}

// Lines and boxes: the border gives their colour, style and thickness, a box's fill, corners
// and shadow; the definition their name.
class DrawingRecords : public GraphicRecords {
protected:
    // Makes a page with a line definition as entry 0 and a box definition as entry 1, all sharing
    // one adornment. The line flags reach only the line's definition, and the drawings keep the
    // order in which they are passed.
    static MinimalPage DrawingPage(std::vector<DrawingInstanceRecord> drawings, uint8_t lineFlags) {
        MinimalPage p;
        // Left and top get different styles, 2 and 3, so that the style of a finished drawing
        // tells which side it was taken from.
        p.adornment.left = 2;
        p.adornment.top = 3;
        p.adornment.borderColor = 0x123456;
        p.adornment.backgroundColor = 0x00FF00;
        p.adornment.lineThickness = 15;
        p.adornment.flags = 4;  // drop shadow
        p.adornment.corners = std::make_pair(120, 90);
        p.afterReport = [lineFlags](Encoder& e) {
            DrawingDefinitionRecord line;
            line.flags = lineFlags;
            line.objectName = Text(std::wstring(L"Line1"));
            line.write(e);
            DrawingDefinitionRecord box;
            box.tag = kBoxDefinition;
            box.flags = 1;  // a box's flag changes nothing
            box.objectName = Text(std::wstring(L"Box1"));
            box.write(e);
        };
        p.afterSections = [drawings](Encoder& e) {
            for (const DrawingInstanceRecord& d : drawings) d.write(e);
        };
        return p;
    }
    // Lines and boxes hang on the page in collections of their own, not among the section's report
    // objects. The getter chooses the collection, the index counts from 0, and the result is null
    // if any step fails.
    template <class Collection, class I>
    ComPtr<I> Drawing(HRESULT (STDMETHODCALLTYPE ITMWPageObjectInstance::*get)(Collection**), LONG i) {
        ComPtr<Collection> all;
        ComPtr<I> item;
        if (page && SUCCEEDED((page.Get()->*get)(all.Put())) && all) all->get_Item(i, item.Put());
        return item;
    }
};

TEST_F(DrawingRecords, ALineTakesTheTopStyleOnlyWhenItsDefinitionSaysSo) {
    DrawingInstanceRecord line;
    // Four different coordinates, so swapped ends or axes would be noticed.
    line.startX = 10;
    line.startY = 20;
    line.endX = 30;
    line.endY = 40;
    for (uint8_t flags : {0, 1}) {
        SCOPED_TRACE(int(flags));
        ASSERT_EQ(S_OK, BuildPage(DrawingPage({line}, flags))) << LastErrorText();
        ComPtr<ITMWLineObjectInstance> object =
            Drawing<ITMWLineObjectInstances, ITMWLineObjectInstance>(&ITMWPageObjectInstance::get_LineObjectInstances, 0);
        ASSERT_TRUE(object);
        LONG v[4] = {};
        object->get_StartX(&v[0]);
        object->get_StartY(&v[1]);
        object->get_EndX(&v[2]);
        object->get_EndY(&v[3]);
        EXPECT_EQ(10, v[0]);
        EXPECT_EQ(20, v[1]);
        EXPECT_EQ(30, v[2]);
        EXPECT_EQ(40, v[3]);
        QvLineStyleEnum style{};
        object->get_LineStyle(&style);
        // The left style, 2, is the rule; the definition's flag 1 switches to the top style, 3.
        EXPECT_EQ(flags ? 3 : 2, int(style));
        OLE_COLOR color = 0;
        object->get_LineColor(&color);
        EXPECT_EQ(0x123456u, color);
        LONG thickness = 0;
        object->get_LineThickness(&thickness);
        EXPECT_EQ(15, thickness);
        EXPECT_EQ(L"Line1", TextOf(object.Get(), &ITMWLineObjectInstance::get_ObjectName));
    }
}

TEST_F(DrawingRecords, ABoxHasFillCornersShadowAndClosedEnds) {
    struct Case {
        uint8_t flags;
        VARIANT_BOOL top, bottom;
    };
    // Bit 1 closes the top and bit 2 the bottom, independently of each other, so 3 closes both.
    const Case cases[] = {{0, VARIANT_FALSE, VARIANT_FALSE}, {1, VARIANT_TRUE, VARIANT_FALSE},
                          {2, VARIANT_FALSE, VARIANT_TRUE}, {3, VARIANT_TRUE, VARIANT_TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        DrawingInstanceRecord box;
        box.tag = kBoxInstance;
        box.definition = 1;
        box.boxFlags = c.flags;
        // The flag that would give a line the top style is set here, to show that it does not
        // reach the box.
        ASSERT_EQ(S_OK, BuildPage(DrawingPage({box}, 1))) << LastErrorText();
        ComPtr<ITMWBoxObjectInstance> object =
            Drawing<ITMWBoxObjectInstances, ITMWBoxObjectInstance>(&ITMWPageObjectInstance::get_BoxObjectInstances, 0);
        ASSERT_TRUE(object);
        // The value 1 is neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, so a getter that
        // leaves its argument alone fails in each case.
        VARIANT_BOOL top = 1, bottom = 1, shadow = 0;
        object->get_TopClosed(&top);
        object->get_BottomClosed(&bottom);
        object->get_HasDropShadow(&shadow);
        EXPECT_EQ(c.top, top);
        EXPECT_EQ(c.bottom, bottom);
        EXPECT_EQ(VARIANT_TRUE, shadow);
        OLE_COLOR fill = 0;
        LONG width = 0, height = 0;
        object->get_FillColor(&fill);
        object->get_CornerEllipseWidth(&width);
        object->get_CornerEllipseHeight(&height);
        EXPECT_EQ(0x00FF00u, fill);
        EXPECT_EQ(120, width);
        EXPECT_EQ(90, height);
        QvLineStyleEnum style{};
        object->get_LineStyle(&style);
        EXPECT_EQ(2, int(style));  // a box always takes the left style
        EXPECT_EQ(L"Box1", TextOf(object.Get(), &ITMWBoxObjectInstance::get_ObjectName));
    }
}

TEST_F(DrawingRecords, AnIndexPastItsListRejectsTheDrawing) {
    struct Case {
        const char* what;
        uint16_t definition, objectFormat, adornment;
    };
    // Each case puts one index just past its list. There are two definitions, so 2 is the first
    // bad one; there is one object format and one adornment, so 1 is already too far. 65535 has no
    // special meaning as "no adornment" and is rejected too.
    const Case cases[] = {{"definition", 2, 0, 0}, {"object format", 0, 1, 0}, {"adornment", 0, 0, 1},
                          {"adornment 65535", 0, 0, 0xFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint16_t tag : {kLineInstance, kBoxInstance}) {
            DrawingInstanceRecord d;
            d.tag = tag;
            d.definition = c.definition;
            d.objectFormat = c.objectFormat;
            d.adornment = c.adornment;
            EXPECT_EQ(E_FAIL, BuildPage(DrawingPage({d}, 0)));
            EXPECT_NE(std::wstring::npos, LastErrorText().find(std::to_wstring(tag))) << LastErrorText();
        }
    }
}

TEST_F(DrawingRecords, AStyleSheetOfTheObjectFormatIsDroppedAndPlaceholdersMakeNoObjects) {
    MinimalPage p = DrawingPage({DrawingInstanceRecord{}}, 0);
    // Points the format at the first style-sheet name, so the missing name on the line below
    // cannot come from a format that names none.
    p.objectFormat.styleSheet = 0;
    auto sections = p.afterSections;
    // The object format comes before the style-sheet names in the minimal page, so the page's
    // head is written by hand here: report, style sheet, formats.
    Encoder e;
    p.report.write(e);
    // Writes the line and box definitions; it must directly follow the report that owns them.
    p.afterReport(e);
    // The name has to stand before the format, whose index 0 refers to it. In the usual order the
    // index would point at a name not yet read.
    StyleSheetNameRecord(std::wstring(L"Corporate")).write(e);
    p.fontColor.write(e);
    p.objectFormat.write(e);
    p.adornment.write(e);
    p.page.write(e);
    p.printerInfo->write(e);
    p.reportOptions->write(e);
    // One placeholder with all its values and one with defaults, both after the page record, which
    // they need.
    PlaceHolderRecord{10, 20, 30, 40, Text(std::wstring(L"Pending"))}.write(e);
    PlaceHolderRecord{}.write(e);
    p.sections[0].write(e);
    sections(e);
    e.endTag();
    ASSERT_EQ(S_OK, Build(e.data(), page)) << LastErrorText();
    ComPtr<ITMWLineObjectInstance> line =
        Drawing<ITMWLineObjectInstances, ITMWLineObjectInstance>(&ITMWPageObjectInstance::get_LineObjectInstances, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(L"(null)", TextOf(line.Get(), &ITMWLineObjectInstance::get_StyleSheetName));
    // Neither placeholder became an object, and the line is not counted either, because it belongs
    // to the page's own collection.
    EXPECT_EQ(0, ObjectCount());

    // A placeholder cut inside its size rejects the stream; one without a page record too.
    Encoder cut;
    p.report.write(cut);
    p.page.write(cut);
    // A position takes two numbers and a size two more; the record ends after the first number of
    // the size.
    cut.begin(kPlaceHolder).point(1, 2).i32(3).end();
    EXPECT_EQ(E_FAIL, Build(cut.data(), page));
    // A report but no page record, so a placeholder that is complete in itself has no page to
    // belong to.
    Encoder pageless;
    p.report.write(pageless);
    PlaceHolderRecord{}.write(pageless);
    EXPECT_EQ(E_FAIL, Build(pageless.data(), page));
}

}  // namespace
