local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('目を開けると、すぐ真上にセスマイアさんの\n顔があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この格好って……！)');","KWA();","NAM('セスマイア');","MES('……あ。');","KWA();","EEN('label3');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
