local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('馬');","MES('(どきどきしておったのは、主ばかりではな\nいようじゃがな)');","KWA();","NAM('$OWNER');","NAR('娘の髪に揺れる白い花を眺めて、わしは長い\n尾をひとつ振った。');","KWA();","NAM('馬');","MES('(やれやれ。わしの朝の飼い葉は、いつにな\nることやら)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
