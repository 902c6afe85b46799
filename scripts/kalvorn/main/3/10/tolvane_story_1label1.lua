local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('やべ、聞こえたか？');","KWA();","NAM('セスマイア');","MES('カルヴォルンのやつ、昔っから地獄耳だから\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('き、聞こえてないと思いますけど……。');","KWA();","EEN('label2');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
