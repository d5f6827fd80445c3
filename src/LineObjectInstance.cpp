#include "src/LineObjectInstance.h"

#include "src/ClassTable.h"

VELLUMARK_CLASS_CREATOR(LineObjectInstance, comkit::Creator<CLineObjectInstance>)
