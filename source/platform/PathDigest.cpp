/*
 * Hashes a byte string with Nettle's SHA-256 and spells the digest out in hexadecimal.
 */
#include "platform/PathDigest.h"

#include <nettle/sha2.h>

#include <cstdint>

namespace plat {

std::string Sha256Hex(const std::string& bytes)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    // High half first, so byte 0x0A gives "0a"; 32 bytes make 64 digits.
    for (const uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

} // namespace plat
