/*
 * Lists the interfaces each test shape answers to.
 */
#include "TestShapes.h"

// ITestShape and IDispatch are reached by way of ITestCircle, the class's main interface, and the
// null pair ends the table. The square's table follows the same pattern with ITestSquare.
const comkit::InterfaceEntry CTestCircle::kInterfaces[] = {
    comkit::Expose<CTestCircle, ITestCircle>(),
    comkit::Expose<CTestCircle, ITestShape, ITestCircle>(),
    comkit::Expose<CTestCircle, IDispatch, ITestCircle>(),
    comkit::Expose<CTestCircle, ITPersistXml>(),
    comkit::Expose<CTestCircle, ITMWObject>(),
    {nullptr, nullptr},
};

const comkit::InterfaceEntry CTestSquare::kInterfaces[] = {
    comkit::Expose<CTestSquare, ITestSquare>(),
    comkit::Expose<CTestSquare, ITestShape, ITestSquare>(),
    comkit::Expose<CTestSquare, IDispatch, ITestSquare>(),
    comkit::Expose<CTestSquare, ITPersistXml>(),
    comkit::Expose<CTestSquare, ITMWObject>(),
    {nullptr, nullptr},
};
