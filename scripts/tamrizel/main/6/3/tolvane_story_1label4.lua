local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('気づいた時には、私はタムリゼルさんのそば\nに膝をついていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんがいなくなったら、私……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お殿様だって、こんなこと、望んでいないは\nずです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、生きてください。');","KWA();","EEN('label5');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
