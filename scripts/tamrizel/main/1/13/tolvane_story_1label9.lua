local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct105.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('この細長いものは……もしや、刀ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。タムリゼルさんの刀を描きました。');","KWA();","NAM('タムリゼル');","MES('鍔の形まで……よく見ておいでだ。');","KWA();","NAM('タムリゼル');","MES('ですが、これでは刃が反りすぎています。');","KWA();","NAM('タムリゼル');","MES('実際の刃は、もう少しまっすぐなのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そこまで細かく見なくても……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ケチャップですから、大目に見てください。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
