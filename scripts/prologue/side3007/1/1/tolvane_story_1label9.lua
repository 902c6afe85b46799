local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('散りゆく花も美しいものだけど、君と過ごす\nこの時だけは、散らずにいてほしいな。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()
