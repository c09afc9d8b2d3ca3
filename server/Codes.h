#pragma once

// The numbers in the server's replies, for the server that writes them and the game that reads them.

namespace server {

/// The codes that stand in a reply's body.
namespace codes {
constexpr int kDone = 1000;
/// For the user check: no such user. For a request between friends: it changed nothing.
constexpr int kNotRegistered = 1001;
constexpr int kNotDone = 1001;
constexpr int kRankingNotReady = 1002;
constexpr int kNewerVersion = 1003;
constexpr int kMaintenance = 1005;
constexpr int kNameRefused = 10000;
} // namespace codes

/// The HTTP statuses other than 200.
namespace status {
constexpr int kBadRequest = 400;
/// An empty nearby list.
constexpr int kNobodyNear = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kWrongMethod = 405;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr int kClosed = 503;
} // namespace status

} // namespace server
