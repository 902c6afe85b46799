local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('迷惑をかけるのも、あと少しの辛抱だと思っ\nて。必ず出ていくって約束するよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。知っていることなら、お\n話しします。');","KWA();","EEN('label11');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
