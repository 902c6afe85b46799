local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('本物の武将に会えるなら、迷惑どころか大歓\n迎だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、すごく助かりますけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんたちと榊さんが顔を合わせ\nたら……どうしよう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
