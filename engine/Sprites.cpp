#include "engine/Sprites.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/AssetPath.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct Registry {
  std::map<std::string, SpriteInfo> files;
  std::map<std::string, std::shared_ptr<RuntimeTexture>> runtime;
  std::map<std::string, SpriteInfo> runtimeInfo;
  uint64_t nextVersion = 1;
};
Registry& Reg() {
  static Registry r;
  return r;
}

bool ReadAttribute(const std::string& tag, const char* name, std::string& out) {
  std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  out = m[1];
  return true;
}

bool ReadLength(const std::string& v, float& out) {
  char* end = nullptr;
  float f = std::strtof(v.c_str(), &end);
  if (end == v.c_str() || !(f > 0.0f)) return false;
  std::string unit(end);
  if (!unit.empty() && unit != "px") return false;
  out = f;
  return true;
}
}  // namespace

void RuntimeTexture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  p[0] = b(c.r); p[1] = b(c.g); p[2] = b(c.b); p[3] = b(c.a);
}

Color RuntimeTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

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
  return reg.files.emplace(key, info).first->second;
}

std::shared_ptr<RuntimeTexture> Sprites::CreateRuntime(const std::string& key, int width, int height,
                                                        float pixelsPerUnit) {
  auto& reg = Reg();
  auto tex = std::make_shared<RuntimeTexture>();
  tex->width = std::max(1, width);
  tex->height = std::max(1, height);
  tex->rgba.assign(static_cast<size_t>(tex->width) * tex->height * 4, 0);
  tex->version = reg.nextVersion++;
  reg.runtime[key] = tex;
  SpriteInfo info;
  info.found = true;
  info.runtime = true;
  info.pixelSize = {static_cast<float>(tex->width), static_cast<float>(tex->height)};
  info.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  reg.runtimeInfo[key] = info;
  return tex;
}

std::shared_ptr<RuntimeTexture> Sprites::GetRuntime(const std::string& key) {
  auto& reg = Reg();
  auto it = reg.runtime.find(key);
  return it == reg.runtime.end() ? nullptr : it->second;
}

void Sprites::MarkChanged(const std::string& key) {
  if (auto t = GetRuntime(key)) t->version = Reg().nextVersion++;
}

void Sprites::RemoveRuntime(const std::string& key) {
  Reg().runtime.erase(key);
  Reg().runtimeInfo.erase(key);
}

void Sprites::ClearCache() { Reg().files.clear(); }

}  // namespace engine
