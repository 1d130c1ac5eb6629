#pragma once

namespace Trovi {

// The tutorials that a member plays once each. The server counts them from 1.
enum class TUTORIAL_SCENE { MainScene, MonsterHunting, Baksetball, FindingToken, BossHunting, Wallet, Vip, Max };

}  // namespace Trovi
