local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAMEを揺らぎの道具にすることは、俺が\n許さぬ。');","KWA();","EEN('label14');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
