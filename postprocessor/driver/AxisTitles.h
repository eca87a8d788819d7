#pragma once
// The axis titles of a window's main plot area: the automatic titles by plot type, run kind,
// constituent and unit system, the X title with the zone criteria label under it, and the Y title
// turned a quarter turn beside the Y axis.
namespace vesk {

// Rewrite xTitle / yTitle when the window's default-title flag is 1; the rules apply in order and
// a later match replaces an earlier one, and a title no rule matches keeps its value.
void SetDefaultXTitle(int window);
void SetDefaultYTitle(int window);

// The default zone-criteria legend text, rebuilt from the criteria of a window whose legend is the
// default one and whose first item is a plot-file run.
void SetDefaultCriteriaLegend(int window);

// The X title centred under the axis labels, one and a half lines lower under two rows of dates.
void DrawXAxisTitle(int window, int device);
// The zone criteria label at the left under the X title, of zone windows and windows marking
// zones; on the window a zone plot's label ends with the river-distance range of its zone.
void DrawCriteriaLabel(int window, int device);
// The Y title reading upwards, centred on the Y axis, the width of "xxx" left of leftmostLabelX.
void DrawRotatedYTitle(int window, int device, double leftmostLabelX);

}  // namespace vesk
