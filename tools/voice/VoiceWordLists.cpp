/*
 * Holds three constant lists, each behind its own function. A list is built the first time its
 * function is called, which C++ guarantees to happen once even with several threads, and later
 * calls return a reference to the same vector. Callers may therefore keep the reference and rely
 * on the order of the entries.
 */
#include "tools/voice/VoiceWordLists.h"

namespace voice {

// Ordered by kind: 24 consonants, then 12 single vowels, then 8 diphthongs. One entry is one
// phoneme even when written with two symbols, such as "tʃ" or "iː". Many symbols take several
// bytes in UTF-8, so an entry's size() does not count its symbols.
const std::vector<std::string>& Phonemes() {
  static const std::vector<std::string> list = {
      "p", "b", "t", "d", "k", "g", "f", "v", "θ", "ð", "s", "z", "ʃ", "ʒ", "h", "tʃ", "dʒ", "m",
      "n", "ŋ", "l", "r", "j", "w", "iː", "ɪ", "e", "æ", "ɑː", "ɒ", "ɔː", "ʊ", "uː", "ʌ", "ɜː", "ə",
      "eɪ", "aɪ", "ɔɪ", "aʊ", "əʊ", "ɪə", "eə", "ʊə",
  };
  return list;
}

// Entries are not unique: "trindle" is in the list twice. Code that uses the word as a key ends up
// with fewer items than the list's size().
const std::vector<std::string>& ConsonantStartWords() {
  static const std::vector<std::string> list = {
      "blorfa", "trindle", "meffo", "snarkle", "wibsy", "drindle", "flompa", "zindle", "krento",
      "plarfy", "snorble", "glenta", "tralix", "vorpy", "plimsy", "dracto", "wivlet", "gronka",
      "zaffin", "murnik", "tavle", "crento", "slorby", "finkle", "grompa", "snelto", "dralix",
      "vinkar", "plibby", "thronda", "moffin", "quorla", "stindle", "grofta", "wermy", "trinka",
      "flarno", "blento", "jorpy", "plonka", "slibby", "dronfa", "woffle", "trindle", "glirno",
      "clompy", "zaffo", "krenla", "thimby", "plirna", "mavlo", "snirta", "droppy", "flonka",
      "wervy", "traldo", "gleffa", "plimbo", "stonky", "frinta", "zorby", "krindle", "glonka",
      "dravle", "blimsy", "snorta", "quiffy", "flarbo", "tlinka", "grozno", "praldo", "vinkto",
      "drilpa", "flarna", "thompy", "clirva", "wozzy", "drenda", "snilko", "grilvo", "thrimpa",
      "blarfo", "plindo", "juffla", "crindo", "thonka", "snervo", "glinta", "vorky", "trenzo",
      "frolpa", "plibra", "zendra", "krilno", "drompa", "snuffy", "glirta", "plovla", "flirvo",
      "dralpo",
  };
  return list;
}

// Repeats occur here too, for example "edra" and "orka" twice and "orda" three times, so a
// position identifies an entry but a word does not.
const std::vector<std::string>& VowelStartWords() {
  static const std::vector<std::string> list = {
      "alora", "eply", "orfa", "imby", "ulna", "eplor", "onfa", "arno", "ixby", "ulmo", "abren",
      "emto", "opla", "indra", "uksy", "endro", "ornla", "ilbo", "urfa", "ezno", "anvo", "elra",
      "otha", "irno", "unfi", "azra", "evto", "orka", "imbo", "usna", "afro", "edra", "otli",
      "inalo", "ulko", "enfa", "orby", "irpa", "usli", "amvo", "elba", "onro", "irta", "urvo",
      "azlo", "epna", "orda", "imsa", "ulfa", "enko", "alvi", "erla", "otna", "indro", "usko",
      "afli", "ezra", "omfa", "ilra", "urka", "avla", "epso", "orvo", "inta", "ulso", "enra",
      "odra", "irly", "umta", "azno", "elni", "opka", "isra", "urpa", "amro", "edra", "orka",
      "inla", "usvo", "azli", "erko", "onfa", "ilna", "urta", "afno", "emra", "orda", "ipla",
      "ulvi", "enlo", "alni", "erla", "otna", "inza", "urko", "azva", "epna", "orda", "isno",
      "ulma",
  };
  return list;
}

}  // namespace voice
