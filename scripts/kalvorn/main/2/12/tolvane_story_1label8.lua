local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……何を見てるんですか。');","KWA();","NAM('カルヴォルン');","MES('お前をだ、$FIRSTNAME。他に何がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(他に何がある、って……そんな真顔で言わ\nれても)');","KWA();","EEN('label9');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
