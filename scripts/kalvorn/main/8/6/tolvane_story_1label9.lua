local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('乗れ、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('上までは、しばらくかかる。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
