/*
 * Builds a whole WAV file in memory: the 44-byte header for 16-bit mono PCM at 22050 samples a
 * second, then a sine tone whose loudness falls linearly towards zero.
 */
#include "art/sounds.h"

#include <cmath>
#include <cstdint>

namespace vorkan::art {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string toneWav(double frequencyHz, int milliseconds) {
    // This is integer division: 100 ms gives 2205 samples and 4410 data bytes.
    const auto samples = static_cast<std::uint32_t>(kSampleRate * milliseconds / 1000);
    const std::uint32_t dataSize = samples * 2;
    std::string wav = "RIFF";
    // The RIFF size counts all the bytes after its own field: 36 bytes of header plus the data.
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);  // size of the format chunk
    appendLittleEndian(wav, 1, 2);   // PCM
    appendLittleEndian(wav, 1, 2);   // mono
    appendLittleEndian(wav, kSampleRate, 4);
    appendLittleEndian(wav, kSampleRate * 2, 4);  // bytes per second
    appendLittleEndian(wav, 2, 2);                // bytes per frame
    appendLittleEndian(wav, 16, 2);               // bits per sample
    wav += "data";
    appendLittleEndian(wav, dataSize, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / samples;
        const double value = 0.4 * fade * std::sin(2 * kPi * frequencyHz * i / kSampleRate);
        // The sample, at most 0.4 of full scale, is cast to signed 16 bits and written as its
        // two's-complement bytes.
        appendLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return wav;
}

}  // namespace vorkan::art
