local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん？\u3000こんなところで会うとは、\n珍しいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000どうしてここに？');","KWA();","EEN('label11');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
