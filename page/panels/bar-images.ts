// The control bar's images, drawn in page/images and rasterized by the build
// into PNG data URIs at their own sizes.
import LogoImage from '../images/logo.svg?png'; // 60 x 60, opaque
import SunImage from '../images/sun.svg?png'; // 110 x 110, the switch at night
import SunsetImage from '../images/sunset.svg?png'; // 110 x 110, the switch by day

export { LogoImage, SunImage, SunsetImage };
