local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……来たか。');","KWA();","NAM('カルヴォルン');","MES('来るなと申したはずだ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('来るなとは、言われてません。残れって言わ\nれただけです。');","KWA();","EEN('label6');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
