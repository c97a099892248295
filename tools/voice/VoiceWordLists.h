#pragma once
// The fixed texts the phoneme run voices: the 44 English phonemes in IPA, then
// 100 nonsense words starting with a consonant and 100 starting with a vowel
// (some words appear twice; their clip is simply written twice).
#include <string>
#include <vector>

namespace voice {

const std::vector<std::string>& Phonemes();
const std::vector<std::string>& ConsonantStartWords();
const std::vector<std::string>& VowelStartWords();

}  // namespace voice
