local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_1.jpg"],"sounds":["sound/qk_02_07SH_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('雷が落ちる、その瞬間にな。俺は兜を脱いで\n後ろへ下がったんだ。');","KWA();","NAM('セスマイア');","MES('気がついたら、城山のふもとの林にいた。み\nんなは、もういなかった。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
