#pragma once

// The whole GUI kit, for the source file of a form.

#include "platform/ui/Animations.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchGroup.h"
#include "platform/ui/Widget.h"
