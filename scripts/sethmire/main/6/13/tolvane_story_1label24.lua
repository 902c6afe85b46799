local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、今夜なの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、やっと仲直りできたのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞きたいことは山ほどあるのに、声が出な\nい)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
