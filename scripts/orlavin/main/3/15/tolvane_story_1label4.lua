local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('やあ、お邪魔するよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん！\u3000いつも本当にありがとうございま\nす。');","KWA();","EEN('label5');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
