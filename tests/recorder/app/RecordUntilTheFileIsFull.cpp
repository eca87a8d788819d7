// A stand-in for a recording of the recorder: after the recorder's own process set-up, records
// 64 x 48 frames into the file named by its argument until the file can grow no further, finishes
// the file and prints the number of frames written.
// Exit codes: 0 finished after error 2, 2 usage, 3 another failure, 4 never filled.
#include <cstdio>
#include <exception>
#include <string>

#include "recorder/app/ProcessSetup.h"
#include "recorder/engine/AVIOutputFile.h"
#include "tests/recorder/engine/AviTestKit.h"

int main(int argc, char** argv) {
  reelsp2::PrepareProcess();
  if (argc != 2) return 2;
  constexpr int kFrameBytes = 64 * 48 * 3;
  try {
    reelsp2::AVIOutputFile writer;
    reelsp2::IMediaOutputStream* video = writer.CreateVideoStream();
    const std::string format = avitest::BitmapInfo(64, 48, 24, 0);
    video->SetFormat(format.data(), int32_t(format.size()));
    video->SetStreamInfo(avitest::VideoHeader(reelsp2::FourCC("DIB "), 64, 48));
    reelsp2::SampleFileIO file(argv[1]);
    writer.Init(&file);
    int written = 0;
    try {
      for (; written < 100000; ++written) {
        const std::string frame(kFrameBytes, char('A' + written % 26));
        video->Write(1, frame.data(), kFrameBytes, 1);
      }
      return 4;
    } catch (const reelsp2::MediaOutputAVIFileError& error) {
      if (error.Code() != 2) return 3;
    }
    writer.Finalize();
    std::printf("%d\n", written);
    return 0;
  } catch (const std::exception&) {
    return 3;
  }
}
