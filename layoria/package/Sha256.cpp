/*
 * Computes SHA-256 over data that arrives in pieces of any size. Update gathers bytes into 64-byte
 * blocks and passes full ones to Blocks, which picks either the processor's SHA instructions or
 * the portable Block; both advance the same fState and give the same result. HexDigest pads the
 * message by way of Update, which changes the state, so it must come last and be called once per
 * object.
 */
#include "layoria/package/Sha256.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace layoria::package {
namespace {

constexpr std::uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, since a shift by 32 is undefined.
constexpr std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

#if defined(__x86_64__)
// The second query overwrites the registers of the first, so the SHA bit is read out in between.
// SSSE3 and SSE4.1 are checked too because HardwareBlocks uses their shuffle, align and blend
// instructions.
bool CpuHasSha() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  const bool sha = (b >> 29) & 1;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  const bool ssse3 = (c >> 9) & 1, sse41 = (c >> 19) & 1;
  return sha && ssse3 && sse41;
}

// The rounds with the SHA extensions: the state is kept as ABEF and CDGH,
// four rounds per message group, the schedule computed four words at a time.
__attribute__((target("sha,sse4.1,ssse3"))) void HardwareBlocks(std::uint32_t* state, const std::uint8_t* data,
                                                                 std::size_t count) {
  // Reverses the bytes within each 32-bit word, as the message words are big-endian: the bytes 01
  // 02 03 04 become 0x01020304.
  const __m128i mask = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
  __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
  // The instructions want the eight state words in another order than fState holds them. These
  // steps rearrange them, and the ones after the loop put them back.
  tmp = _mm_shuffle_epi32(tmp, 0xB1);
  state1 = _mm_shuffle_epi32(state1, 0x1B);
  __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);
  state1 = _mm_blend_epi16(state1, tmp, 0xF0);
  for (; count > 0; --count, data += 64) {
    const __m128i abefSave = state0, cdghSave = state1;
    __m128i msg[4];
    // Sixteen groups of four rounds make the 64. msg is a ring holding the latest sixteen schedule
    // words, so each new group overwrites the oldest.
    for (int g = 0; g < 16; ++g) {
      if (g < 4) msg[g] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * g)), mask);
      __m128i m = _mm_add_epi32(msg[g % 4], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRound[4 * g])));
      state1 = _mm_sha256rnds2_epu32(state1, state0, m);
      // Completes the words for the next group: group 3 makes words 16 to 19 and group 14 makes
      // the last, 60 to 63. It must run before that group adds its constants.
      if (g >= 3 && g < 15) {
        __m128i& next = msg[(g + 1) % 4];
        next = _mm_add_epi32(next, _mm_alignr_epi8(msg[g % 4], msg[(g + 3) % 4], 4));
        next = _mm_sha256msg2_epu32(next, msg[g % 4]);
      }
      // One instruction does two rounds using the lower two words, so the upper two are moved down
      // for the second pair.
      m = _mm_shuffle_epi32(m, 0x0E);
      state0 = _mm_sha256rnds2_epu32(state0, state1, m);
      // First half of the schedule step for the group three ahead, done while the older words it
      // needs are still in the ring.
      if (g >= 1 && g < 13) msg[(g + 3) % 4] = _mm_sha256msg1_epu32(msg[(g + 3) % 4], msg[g % 4]);
    }
    state0 = _mm_add_epi32(state0, abefSave);
    state1 = _mm_add_epi32(state1, cdghSave);
  }
  tmp = _mm_shuffle_epi32(state0, 0x1B);
  state1 = _mm_shuffle_epi32(state1, 0xB1);
  state0 = _mm_blend_epi16(tmp, state1, 0xF0);
  state1 = _mm_alignr_epi8(state1, tmp, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}
// Set during static initialization. Code that hashes before then reads false and takes the
// portable rounds.
const bool kCpuHasSha = CpuHasSha();
#else
constexpr bool kCpuHasSha = false;
#endif

// Atomic because it may be switched while other threads hash. A switch in the middle of a message
// does no harm, as both ways leave fState in the same form.
std::atomic<bool> gHardwareAllowed{true};

}  // namespace

bool Sha256::UsesHardware() { return kCpuHasSha && gHardwareAllowed; }
void Sha256::AllowHardware(bool allow) { gHardwareAllowed = allow; }

void Sha256::Blocks(const std::uint8_t* blocks, std::size_t count) {
#if defined(__x86_64__)
  if (UsesHardware()) {
    HardwareBlocks(fState.data(), blocks, count);
    return;
  }
#endif
  for (; count > 0; --count, blocks += 64) Block(blocks);
}

Sha256::Sha256()
    : fState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

// Reads exactly 64 bytes from p. All sums wrap modulo 2^32, as the algorithm requires, which
// unsigned arithmetic guarantees.
void Sha256::Block(const std::uint8_t* p) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i)
    w[i] = (std::uint32_t(p[4 * i]) << 24) | (std::uint32_t(p[4 * i + 1]) << 16) | (std::uint32_t(p[4 * i + 2]) << 8) |
           std::uint32_t(p[4 * i + 3]);
  // Extends the sixteen message words to one per round, each from four earlier ones.
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = fState[0], b = fState[1], c = fState[2], d = fState[3], e = fState[4], f = fState[5],
                g = fState[6], h = fState[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
    const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // The block's result is added to the state before it, which chains the blocks, so they must be
  // processed in order.
  fState[0] += a;
  fState[1] += b;
  fState[2] += c;
  fState[3] += d;
  fState[4] += e;
  fState[5] += f;
  fState[6] += g;
  fState[7] += h;
}

// Between calls fBuffered stays below 64. With 40 bytes waiting, an Update of 100 uses 24 to fill
// the block, runs one more straight from the caller's memory and keeps the last 12.
void Sha256::Update(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  fLength += size;
  if (fBuffered > 0) {
    const std::size_t take = std::min(size, fBuffer.size() - fBuffered);
    std::memcpy(fBuffer.data() + fBuffered, p, take);
    fBuffered += take;
    p += take;
    size -= take;
    // The piece did not fill the block, so there is nothing to run yet.
    if (fBuffered < fBuffer.size()) return;
    Blocks(fBuffer.data(), 1);
    fBuffered = 0;
  }
  Blocks(p, size / 64);
  p += size / 64 * 64;
  size %= 64;
  std::memcpy(fBuffer.data(), p, size);
  fBuffered = size;
}

std::string Sha256::HexDigest() {
  // Taken before the padding, because Update counts the padding bytes in fLength too.
  const std::uint64_t bits = fLength * 8;
  const std::uint8_t one = 0x80;
  Update(&one, 1);
  // Zeros up to byte 56 leave room for the 8-byte length. A 3-byte message gets 52 of them. One of
  // 60 bytes has no room left, so the zeros run through the end of its block and on to byte 56 of
  // another.
  const std::uint8_t zero = 0;
  while (fBuffered != 56) Update(&zero, 1);
  std::uint8_t length[8];
  // The length goes in big-endian, highest byte first. It fills the block exactly, so the Update
  // below runs the last block.
  for (int i = 0; i < 8; ++i) length[i] = std::uint8_t(bits >> (56 - 8 * i));
  Update(length, 8);
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // Highest digit first, eight for each of the eight words, leading zeros included.
  for (std::uint32_t word : fState)
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(word >> shift) & 0xF];
  return out;
}

}  // namespace layoria::package
