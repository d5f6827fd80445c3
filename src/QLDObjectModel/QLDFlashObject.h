#pragma once
// A Flash object's definition (tag 109): the graphic definition, then whether the movie is
// embedded in the stream.
#include "src/QLDObjectModel/QLDGraphObject.h"

class CQLDFlashObject : public CQLDGraphObject {
public:
    static constexpr LONG kKindCode = 13;
    CQLDFlashObject() : CQLDGraphObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;
    bool IsEmbedded() const { return isEmbedded_; }

private:
    bool isEmbedded_ = false;
};
