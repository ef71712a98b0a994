#pragma once

/// The pictures that the scrolling views share.
namespace widget_image {

/// A strip whose bottom side meets the view's border.
inline constexpr char kEdgeGradient[] = "base/tableview_grad.png";
inline constexpr char kArrowLeft[] = "common/page_control/common_page_control_arrow_left.png";
inline constexpr char kArrowRight[] = "common/page_control/common_page_control_arrow_right.png";
inline constexpr char kDotSelected[] = "common/page_control/common_page_control_dot_selected.png";
inline constexpr char kDotNormal[] = "common/page_control/common_page_control_dot_normal.png";

}  // namespace widget_image
