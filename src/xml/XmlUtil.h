#pragma once
// The element layer: how every serialisable object writes its properties into an XML element
// and reads them back. Values are child elements named after the property; nested objects
// and collection items are object elements ("xsi:type", "id", "version", properties).
// Every failure is raised as a _com_error carrying the HRESULT (and the failing interface's
// error information where it has one).
#include "src/xml/XmlCollections.h"
#include "src/xml/XmlDocuments.h"
#include "src/xml/XmlObjects.h"
#include "src/xml/XmlValues.h"
#include "src/xml/XmlVariants.h"
