#pragma once
// Shows a plot window that the portfolio uses, hides one it does not, and puts it at its stored
// place either way, so that a hidden window reappears there.
namespace vesk {

// n is the window 1..6; the caller has made currentPlotForm that window's form.
void ApplyWindowVisibility(int n);

}  // namespace vesk
