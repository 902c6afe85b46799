local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('柊の家は、じきに看板を掲げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いよいよ、なんですね。');","KWA();","EEN('label2');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
