local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('道の縁まで、お前の手は俺がずっと握ってお\nる、$FIRSTNAME。');","KWA();","EEN('label9');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
