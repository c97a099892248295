#pragma once
// Whether the device can reach the internet. On a phone this is the system's
// reachability; here `LocalConnectivity` answers online unless told otherwise
// (tests switch it off to see the game's offline handling).
namespace platform {

class IConnectivity {
 public:
  virtual ~IConnectivity() = default;
  virtual bool IsOnline() const = 0;
};

class LocalConnectivity : public IConnectivity {
 public:
  bool IsOnline() const override { return online_; }
  void SetOnline(bool online) { online_ = online; }

 private:
  bool online_ = true;
};

}  // namespace platform
