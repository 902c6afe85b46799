local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f2a_up.png"],"sounds":["sound/qk_01_06_11.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('ゆえに、これは別れの歌ではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……そんな歌、忘れられません。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
