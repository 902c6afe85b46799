local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前は黙っておれ。こやつの口から聞く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('カルヴォルン');","MES('答えよ。偽りを申せば、この場で斬る。');","KWA();","EEN('label5');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
