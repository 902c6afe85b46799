local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は、この世で一から成り上がる。その門出\nに、皆の力を借りたい。');","KWA();","EEN('label3');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
