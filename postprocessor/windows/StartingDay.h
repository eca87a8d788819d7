#pragma once
// The starting day of an Animation window: picked among its run's output times in "Select Time",
// and with "Make Change on All Pages" carried to every other Animation item at the nearest output
// day of its own run.
namespace vesk {

// Window w's main item gets the day chosen; the other Animation windows moved are redrawn, then
// the placements saved and w redrawn last. Nothing while an animation runs, or when the run's
// times cannot be listed.
void SetStartingDay(int w);

}  // namespace vesk
