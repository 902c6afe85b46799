local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('稽古で汗をかいた。背中を流せ。');","KWA();","NAM('カルヴォルン');","MES('背を流すのは、屋敷の者の務めであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せ、背中を流すって……朝から何を言い出\nすの、この人は！)');","KWA();","EEN('NULL');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
