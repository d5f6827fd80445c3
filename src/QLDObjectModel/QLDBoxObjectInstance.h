#pragma once
// A box of the page (tag 68): the line's fields, then whether its top and bottom are closed.
// The border gives its fill, rounded corners and shadow.
#include "src/QLDObjectModel/QLDLineObjectInstance.h"

class CQLDBoxObjectInstance : public CQLDLineObjectInstance {
public:
    BOOL Read(CQLDFactory* factory, ITSLVReader* reader) override;
    BOOL CreateObject(ITMWBoxObjectInstance** out) const;

    bool TopClosed() const { return topClosed_; }
    bool BottomClosed() const { return bottomClosed_; }

private:
    bool topClosed_ = false, bottomClosed_ = false;
};
