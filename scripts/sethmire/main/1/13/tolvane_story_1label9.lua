local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_3.jpg"],"sounds":["sound/qk_02_01_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('よし、だいぶ乾いてきたぞ。どうだ、\n$FIRSTNAMEちゃん、うまいもんだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。美容師さんみたいです。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
