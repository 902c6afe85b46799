local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('もう、日付が変わっております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、もうそんな時間ですか？');","KWA();","NAM('タムリゼル');","MES('廊下まで、明かりが漏れていました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('明日までの原稿が、まだ終わらなくて……。');","KWA();","NAM('$OWNER');","NAR('机の上には、書きかけの原稿と、冷めたお茶\nが並んでいる。');","KWA();","EEN('label5');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
