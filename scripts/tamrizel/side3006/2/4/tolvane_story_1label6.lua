local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、あんなに慌ててたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(甘いもの、好きじゃないのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のために、作ってくれたんだ)');","KWA();","EEN('label7');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
