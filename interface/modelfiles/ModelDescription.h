#pragma once
// The model description of tez: the grid, what is kept of the open control file and its
// tributaries. Opening a control file fills it card by card; what a missing card would have fed
// keeps its earlier value. Arrays count from 1 as the model's files do.
#include <string>

#include "platform/base/Array1.h"
#include "platform/base/CellArray1.h"

namespace tez {

struct ModelGrid {
  int NWB = 0;   // waterbodies
  int NBr = 0;   // branches
  int NCol = 0;  // columns, the boundary segments of every branch included
  int NLay = 0;  // layers, the boundary layers included
  int IMX = 0;   // segments of the GRID card
  int KMX = 0;   // layers of the GRID card
  base::Array1<double> US, DS, UHS, DHS, NLMIN;   // [1..NBr]
  base::Array1<double> LAT, LONG, EBOT, BS, BE, JBDN;  // [1..NWB]
  base::Array1<double> DLX, ELWS, PHI0;  // [1..IMX]
  base::Array1<double> PHIO;             // [1..NCol], from a Build File
  base::Array1<std::string> NC;          // [0..NCol], junction codes from a Build File
  base::Array1<double> HLay, EL;         // [1..NLay]
  base::CellArray1<double> CWidth;      // [column][layer]
  base::CellArray1<double> workWidths;  // [column][layer]
  base::CellArray1<double> GCSel;       // [0..NCol][0..NLay], -1 where no cell is selected
};

struct TribInfo {
  std::string placement = std::string(8, ' ');  // the TRIB PLA field as it stands, 8 characters
  double segment = 0, top = 0, bottom = 0;
};

struct ControlFileData {
  std::string controlFilePath;
  base::Array1<std::string> bthFiles;  // [1..NWB]
  std::string bathFilePath;            // the bathymetry file read last
  std::string bathTitle;
  double TMSTRT = 0, TMEND = 0, YEAR = 0;
  int NTR = 0;
  base::Array1<TribInfo> tribs;  // [1..NTR]
};

// The Build File header values of the workbook read last; reading a control file resets elBot.
struct BuildFileHeader {
  double elBot = 0;           // metres
  std::string buildTitle;
  std::string UType;          // exactly 2 characters
  double initWse = 0;         // metres
  std::string buildLat, buildLong;  // as written in the sheet
};

struct ModelDescription {
  ModelGrid grid;
  ControlFileData control;
  BuildFileHeader buildHeader;
};

}  // namespace tez
