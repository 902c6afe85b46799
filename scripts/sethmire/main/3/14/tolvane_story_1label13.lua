local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f19_sup.png"],"sounds":["sound/qk_02_03_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('だからさ、たまには俺にも、君を支えさせて\nくれよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('$OWNER');","NAR('髪に触れる手のひらが、温かかった。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
