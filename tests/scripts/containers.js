// Subreports, on-demand subreports, cross-tabs, OLAP grids and section headings from JScript,
var kinds = [["SubreportObjectInstance", 9], ["OnDemandSubreportObjectInstance", 9],
             ["CrossTabObjectInstance", 15], ["OlapObjectInstance", 16], ["OlapSectHeadObjectInstance", 17]];
for (var i = 0; i < kinds.length; i++) {
    var name = kinds[i][0];
    var obj = new ActiveXObject("Marrowind13." + name + ".1");
    check(name + " Kind", obj.Kind, kinds[i][1]);
    check(name + " ClassName", obj.ClassName, "Marrowind13." + name);
    check(name + " GetObjectText", obj.GetObjectText() == null || obj.GetObjectText() === "", true);
    obj.OffsetY = -20;
    obj.HyperLink = "http://example/x";
    var copy = obj.Clone(true);
    check(name + " clone equals", copy.Equals(obj), true);
    check(name + " clone OffsetY", copy.OffsetY, -20);
    check(name + " clone HyperLink", copy.HyperLink, "http://example/x");
    for (var j = 0; j < kinds.length; j++) {
        if (j === i) continue;
        var other = new ActiveXObject("Marrowind." + kinds[j][0]);
        check(name + " equals a " + kinds[j][0], obj.Equals(other), false);
        check(name + " CopyTo a " + kinds[j][0], errorOf(function () { obj.CopyTo(other); }), 0x80004002);
    }
}

// Subreport: no page is E_FAIL; null clears a page and a font colour.
var sub = new ActiveXObject("Marrowind.SubreportObjectInstance");
check("SubreportPageObject without a page", errorOf(function () { return sub.SubreportPageObject; }), 0x80004005);
check("FontColor", sub.FontColor, null);
var page = new ActiveXObject("Marrowind.PageObjectInstance");
sub.SubreportPageObject = page;
sub.FontColor = new ActiveXObject("Marrowind.RuntimeFontColor");
sub.SubreportName = "Sales";
sub.TabText = "Sales tab";
check("SubreportName", sub.SubreportName, "Sales");
check("TabText", sub.TabText, "Sales tab");
var clone = sub.Clone();
check("subreport clone equals", clone.Equals(sub), true);
clone.SubreportName = "sales";
check("names differ in case", clone.Equals(sub), false);
sub.SubreportPageObject = null;
check("page cleared", errorOf(function () { return sub.SubreportPageObject; }), 0x80004005);
sub.FontColor = null;
check("font colour cleared", sub.FontColor, null);

var onDemand = new ActiveXObject("Marrowind.OnDemandSubreportObjectInstance");
check("OnDemandSubreportIndex", onDemand.OnDemandSubreportIndex, 0);
onDemand.OnDemandSubreportIndex = 2147483647;
onDemand.OnDemandSubreportDisplayString = "More";
check("OnDemandSubreportIndex set", onDemand.OnDemandSubreportIndex, 2147483647);
check("OnDemandSubreportDisplayString set", onDemand.OnDemandSubreportDisplayString, "More");
check("on-demand clone equals", onDemand.Clone().Equals(onDemand), true);

// Cross-tab collections, walked with an Enumerator.
var crossTab = new ActiveXObject("Marrowind.CrossTabObjectInstance");
crossTab.GridAreas.Add(new ActiveXObject("Marrowind.GridColumnInstance"));
crossTab.GridAreas.Add(new ActiveXObject("Marrowind.GridLabelInstance"));
var names = [];
for (var e = new Enumerator(crossTab.GridAreas); !e.atEnd(); e.moveNext()) names.push(e.item().ClassName);
check("grid areas in order", names.join(","), "Marrowind13.GridColumnInstance,Marrowind13.GridLabelInstance");
crossTab.InGridReportObjectInstances = null;
check("InGridReportObjectInstances made again", crossTab.InGridReportObjectInstances.Count, 0);
var fresh = new ActiveXObject("Marrowind.CrossTabObjectInstance");
check("two new cross-tabs", new ActiveXObject("Marrowind.CrossTabObjectInstance").Equals(fresh), true);
var crossTabClone = crossTab.Clone();
check("cross-tab clone equals", crossTabClone.Equals(crossTab), true);
check("cross-tab clone's areas", crossTabClone.GridAreas.Count, 2);

// OLAP grid: null children, set and cleared.
var olap = new ActiveXObject("Marrowind.OlapObjectInstance");
check("SectionHeadingInstance", olap.SectionHeadingInstance, null);
check("GridObjectInstance", olap.GridObjectInstance, null);
olap.SectionHeadingInstance = new ActiveXObject("Marrowind.OlapSectHeadObjectInstance");
olap.GridObjectInstance = crossTab;
check("GridObjectInstance set", olap.GridObjectInstance.GridAreas.Count, 2);
check("OLAP clone equals", olap.Clone().Equals(olap), true);
olap.GridObjectInstance = null;
check("GridObjectInstance cleared", olap.GridObjectInstance, null);
var heading = olap.SectionHeadingInstance;
check("heading objects", heading.InSectHeadObjectInstances.Count, 0);

summary();
