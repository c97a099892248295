/*
 * Resolves sprite keys to their size, pivot and path. Get asks the runtime sprites first, then the
 * files already read, and only then opens the SVG and parses its header. Whatever can change an
 * earlier answer raises one shared version number, which lets callers keep what they read.
 */
#include "engine/Sprites.h"
#include "engine/Services.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/AssetPath.h"
#include "engine/Log.h"
#include "engine/Pattern.h"

namespace engine {

namespace {
// Shared by all registries and starting at 1, so that 0 can stand for nothing read yet, as
// SpriteRenderer uses it.
uint64_t g_version = 1;

// Making or destroying a registry raises the version, because answers read from another one may no
// longer hold.
struct Registry {
  Registry() { ++g_version; }
  ~Registry() { ++g_version; }
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  std::map<std::string, SpriteInfo> files;
  std::map<std::string, std::shared_ptr<Sprite>> runtime;
  std::map<std::string, SpriteInfo> runtimeInfo;
};
Registry& Reg() { return Services::Current().Get<Registry>(); }

bool ReadAttribute(const std::string& tag, const char* name, std::string& out) {
  // The \s before the name keeps "width" from matching inside "stroke-width"; group 1 is the
  // quoted value.
  const Pattern re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
  std::vector<std::string> m;
  if (!re.Search(tag, m)) return false;
  out = m[1];
  return true;
}

bool ReadLength(const std::string& v, float& out) {
  char* end = nullptr;
  float f = std::strtof(v.c_str(), &end);
  if (end == v.c_str() || !(f > 0.0f)) return false;
  std::string unit(end);
  // "128" and "128px" pass; "100%" or "10mm" fail, which sends ParseSvgHeader to the viewBox.
  if (!unit.empty() && unit != "px") return false;
  out = f;
  return true;
}
}  // namespace

// Leaves both outputs untouched on failure, so Get keeps the SpriteInfo defaults for a malformed
// file. With width="100%" and viewBox="0 0 200 100" the size is 200 by 100.
bool Sprites::ParseSvgHeader(const std::string& text, Vector2& pixelSize, Vector2& pivot) {
  size_t at = text.find("<svg");
  if (at == std::string::npos) return false;
  size_t close = text.find('>', at);
  if (close == std::string::npos) return false;
  std::string tag = text.substr(at, close - at);
  std::string w, h, vb, pv;
  float fw = 0, fh = 0;
  if (ReadAttribute(tag, "width", w) && ReadAttribute(tag, "height", h) && ReadLength(w, fw) &&
      ReadLength(h, fh)) {
    pixelSize = {fw, fh};
  } else if (ReadAttribute(tag, "viewBox", vb)) {
    std::istringstream in(vb);
    float x = 0, y = 0;
    if (!(in >> x >> y >> fw >> fh) || !(fw > 0) || !(fh > 0)) return false;
    pixelSize = {fw, fh};
  } else {
    return false;
  }
  pivot = {0.5f, 0.5f};
  if (ReadAttribute(tag, "data-pivot", pv)) {
    std::istringstream in(pv);
    float px = 0.5f, py = 0.5f;
    if (in >> px >> py) pivot = {px, py};
  }
  return true;
}

const SpriteInfo& Sprites::Get(const std::string& key) {
  auto& reg = Reg();
  if (auto it = reg.runtimeInfo.find(key); it != reg.runtimeInfo.end()) return it->second;
  if (auto it = reg.files.find(key); it != reg.files.end()) return it->second;
  SpriteInfo info;
  std::string path = AssetPath("sprites/" + key + ".svg");
  if (key.empty()) {
    // an empty key is a solid quad, not a missing sprite
  } else if (path.empty()) {
    Log::ErrorOnce("sprite:" + key, "Sprite key is not a safe asset name: '" + key + "'");
  } else {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
      Log::ErrorOnce("sprite:" + key, "Missing sprite '" + key + "' (" + path + ")");
    } else {
      std::stringstream ss;
      ss << f.rdbuf();
      if (ParseSvgHeader(ss.str(), info.pixelSize, info.pivot)) {
        info.found = true;
        info.path = path;
      } else {
        Log::ErrorOnce("sprite:" + key, "Sprite '" + key + "' has no width and height (" + path + ")");
      }
    }
  }
  // Failures are stored as well, so a missing file is not opened again until ClearCache. The
  // returned reference survives later insertions, as std::map does not move its entries.
  return reg.files.emplace(key, info).first->second;
}

void Sprites::RegisterRuntime(const std::string& key, std::shared_ptr<Sprite> sprite) {
  auto& reg = Reg();
  // Registering null or a sprite without a texture removes the key, so a file of that name shows
  // through again.
  if (!sprite || !sprite->texture) {
    RemoveRuntime(key);
    return;
  }
  SpriteInfo info;
  info.found = true;
  info.runtime = true;
  float w = sprite->rect.width > 0 ? sprite->rect.width : static_cast<float>(sprite->texture->width());
  float h = sprite->rect.height > 0 ? sprite->rect.height : static_cast<float>(sprite->texture->height());
  info.pixelSize = {w, h};
  info.pivot = sprite->pivot;
  // A 100 by 50 picture at 50 pixels per unit measures 2 by 1 world units; a zero or negative
  // setting falls back to 100.
  info.pixelsPerUnit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
  reg.runtime[key] = std::move(sprite);
  reg.runtimeInfo[key] = info;
  ++g_version;
}

uint64_t Sprites::Version() { return g_version; }

std::shared_ptr<Sprite> Sprites::GetRuntime(const std::string& key) {
  auto& reg = Reg();
  auto it = reg.runtime.find(key);
  return it == reg.runtime.end() ? nullptr : it->second;
}

void Sprites::RemoveRuntime(const std::string& key) {
  Reg().runtime.erase(key);
  Reg().runtimeInfo.erase(key);
  ++g_version;
}

void Sprites::ClearCache() {
  // Runtime sprites stay registered; only answers read from files are dropped.
  Reg().files.clear();
  ++g_version;
}

}  // namespace engine
