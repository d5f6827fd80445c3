/*
 * Hands the line object's creator to the class table.
 */
#include "src/reportobjects/LineObjectInstance.h"

#include "src/base/ClassTable.h"

VELLUMARK_CLASS_CREATOR(LineObjectInstance, comkit::Creator<CLineObjectInstance>)
