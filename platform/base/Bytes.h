/*
 * Builds numbers from single bytes by shifting, so the result depends on neither the host's byte
 * order nor the alignment of the data. Signed and floating forms reuse the unsigned ones. The
 * loaders check no length: the caller must have 2, 4 or 8 readable bytes at p.
 */
#pragma once
// Little-endian decoding and encoding of binary fields, byte by byte, never by laying a struct over
// the bytes.
#include <cstdint>
#include <cstring>
#include <string>

namespace base {

// A four-character code as RIFF files store it: the first character in the lowest byte.
constexpr uint32_t FourCC(const char (&code)[5]) {
  // FourCC("RIFF") gives 0x46464952. The uint8_t casts keep a char above 127 from spreading its
  // sign into the higher bytes.
  return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
         uint32_t(uint8_t(code[3])) << 24;
}

inline uint32_t LoadU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t LoadU16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
// The bytes FE FF load as 0xFFFE, which reads as -2.
inline int16_t LoadI16(const unsigned char* p) { return static_cast<int16_t>(LoadU16(p)); }
inline int32_t LoadI32(const unsigned char* p) { return static_cast<int32_t>(LoadU32(p)); }
inline uint64_t LoadU64(const unsigned char* p) { return uint64_t(LoadU32(p)) | uint64_t(LoadU32(p + 4)) << 32; }
inline float LoadF32(const unsigned char* p) {
  uint32_t bits = LoadU32(p);
  float v;
  // Copies the bit pattern; a cast would convert the integer's value instead.
  std::memcpy(&v, &bits, 4);
  return v;
}
inline double LoadF64(const unsigned char* p) {
  uint64_t bits = LoadU64(p);
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

inline void AppendU16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
inline void AppendU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
inline void AppendU64(std::string& out, uint64_t v) {
  // The low half goes first, as LoadU64 expects.
  AppendU32(out, uint32_t(v));
  AppendU32(out, uint32_t(v >> 32));
}
inline void AppendI32(std::string& out, int32_t v) { AppendU32(out, static_cast<uint32_t>(v)); }
inline void AppendF32(std::string& out, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  AppendU32(out, bits);
}
inline void AppendF64(std::string& out, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  AppendU64(out, bits);
}

}  // namespace base
