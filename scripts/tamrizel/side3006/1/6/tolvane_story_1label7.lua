local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主たる者が庭先で朝餉など、行儀が悪うご\nざいます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ピクニックみたいで、楽しいと思うんですけ\nど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、だめかな)');","KWA();","EEN('label8');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
