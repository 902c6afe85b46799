local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('見送りたいと申したな。');","KWA();","NAM('カルヴォルン');","MES('ならば、いちばん近くで、この俺を見送るが\nよい。');","KWA();","NAM('カルヴォルン');","MES('それが、お前の望みであろう。');","KWA();","EEN('label9');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
