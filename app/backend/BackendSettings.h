#pragma once
// Where the backend lives and how long a request may take. Read from the
// asset "BackendSettings" (data/BackendSettings.json); environment variables
// override single values:
//   GAME_BACKEND_HOST, GAME_BACKEND_HOST_LOCAL, GAME_BACKEND_HOST_TELE,
//   GAME_BACKEND_BOT_URL, GAME_BACKEND_INVOICE_PHOTO_URL,
//   GAME_BACKEND_CONNECT_TIMEOUT_MS, GAME_BACKEND_TOTAL_TIMEOUT_MS,
//   GAME_BACKEND_MAX_REPLY_BYTES.
// Addresses must be https://, or http:// on a loopback host; any other value
// is logged and left empty, so requests to it fail.
#include <optional>
#include <string>

#include "engine/JsonFwd.h"


struct BackendSettings {
  std::string host;             // game API, Publish and Dev builds
  std::string hostLocal;        // game API, Local builds (development server)
  std::string hostTele;         // messenger-app API, every build
  std::string botUrl;           // link to the bot hosting the game
  std::string invoicePhotoUrl;  // default picture of an invoice
  int connectTimeoutMs = 10000;
  int totalTimeoutMs = 30000;
  int maxReplyBytes = 16 * 1024 * 1024;  // a larger reply is a failed request

  JSON_RECORD_DECL(BackendSettings)

  // The settings in use: loaded on first use from the current runtime's assets
  // (logged and left at empty addresses when the asset cannot be read).
  static const BackendSettings& Current();
  // Replaces the settings in use (tests, tools) for the current runtime.
  static void SetCurrent(const BackendSettings& settings);

  // Reads the asset, applies the environment and checks the values.
  static BackendSettings Load();
  // Applies the environment variables above.
  void ApplyEnvironment();
  // Clears addresses that may not be used and restores invalid time-outs, logging each.
  void Check();
};
