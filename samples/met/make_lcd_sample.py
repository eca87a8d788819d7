#!/usr/bin/env python3
"""Writes the sample monthly archives of hourly station data (the older LCD layout) for January to
March 2003 into the folder given (default: NCDC beside this script): each holds station.txt in the
fifteen "|"-separated fields of the published station list, the daily file and the hourly file of
three stations, the weather varying smoothly with the hour. Codes and names are those of three
Texas stations, positions rounded; the weather is made up."""
import math
import os
import sys
import zipfile

STATIONS = [("03927", "72259", "DFW", "DALLAS-FORT WORTH", "TX", "DALLAS-FORT WORTH AIRPORT", 32.898, -97.019, 171),
            ("13904", "74745", "AUS", "AUSTIN/BERGSTROM", "TX", "AUSTIN-BERGSTROM AIRPORT", 30.183, -97.680, 146),
            ("13958", "72254", "ATT", "AUSTIN/CAMP MABRY", "TX", "CAMP MABRY", 30.321, -97.760, 201)]
DAYS = {1: 31, 2: 28, 3: 31}

HOURLY_HEAD = ("WBAN,Date,Time,StationType,MaintenanceIndicator,SkyConditions,Visibility,WeatherType,"
               "DryBulbTemp,DewPointTemp,WetBulbTemp,RelativeHumidity,WindSpeed,WindDirection,WindCharGusts,"
               "ValForWindChar,StationPressure,PressureTendency,SeaLevelPressure,RecordType,PrecipTotal,Altimeter")
DAILY_HEAD = "WBAN,YearMonthDay,Tmax,Tmin,Tavg"
STATION_HEAD = ("WBAN|WMO|CallSign|ClimateDivisionCode|ClimateDivisionStateCode|ClimateDivisionStationCode|Name|"
                "State|Location|Latitude|Longitude|GroundHeight|StationHeight|Barometer|TimeZone")
SKIES = ["CLR", "FEW015", "SCT030", "BKN050", "OVC008"]


def hourly_line(n, wban, date, hour, day):
    dry = round(48 + 12 * math.sin((hour - 9) * math.pi / 12) + day / 4 - 3 * n)
    dew = dry - 8 - hour % 5
    speed = (hour * 3 + day + n) % 17
    direction = "VRB" if speed < 3 else "%03d" % ((hour * 20 + day * 7) % 36 * 10)
    sky = SKIES[(hour // 5 + day + n) % len(SKIES)]
    precip = "0.02" if sky.startswith("OVC") and hour % 3 == 0 else "0"
    return (f"{wban},{date},{hour:02d}53,0,-,{sky},10.00,-,{dry},{dew},{dry - 4},{60 + hour % 30},{speed},"
            f"{direction},-,-,29.{80 + hour % 19:02d},-,30.01,AA,{precip},30.00")


def write_month(folder, month):
    yyyymm = "2003%02d" % month
    station = [STATION_HEAD] + ["|".join([s[0], s[1], s[2], "", "", "", s[3], s[4], s[5], "%.3f" % s[6], "%.3f" % s[7],
                                          str(s[8]), str(s[8] + 6), str(s[8] + 11), "-6"]) for s in STATIONS]
    daily, hourly = [DAILY_HEAD], [HOURLY_HEAD]
    for n, s in enumerate(STATIONS):
        for day in range(1, DAYS[month] + 1):
            date = "%s%02d" % (yyyymm, day)
            daily.append(f"{s[0]},{date},{60 + day % 9},{38 + day % 7},{49 + day % 8}")
            hourly += [hourly_line(n, s[0], date, hour, day) for hour in range(24)]
    with zipfile.ZipFile(os.path.join(folder, yyyymm + ".zip"), "w", zipfile.ZIP_DEFLATED) as z:
        for name, lines in (("station.txt", station), (yyyymm + "daily.txt", daily), (yyyymm + "hourly.txt", hourly)):
            z.writestr(name, "\r\n".join(lines) + "\r\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "NCDC")
    os.makedirs(folder, exist_ok=True)
    for month in DAYS:
        write_month(folder, month)


if __name__ == "__main__":
    main()
