local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_d_man4_lg_r.png","chara/qk_d_man3_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('金髪の男');","MES('はあ？\u3000何様だよ、てめえ！');","KWA();","NAM('ピアスの男');","MES('かっこつけてんじゃねえぞ、ひょろっちいく\nせに！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やめて……この人に手を出さないで！');","KWA();","EEN('label6');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
