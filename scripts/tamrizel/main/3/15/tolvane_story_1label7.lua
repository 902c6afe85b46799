local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('タブレットと申します。指で触れて、このよ\nうに動かします。');","KWA();","NAM('榊');","MES('文字はここに打ち込みます。わからないこと\nがあれば、いつでも聞いてください。');","KWA();","NAM('$OWNER');","NAR('雑誌ほどの大きさの薄い板の上を、榊さんの\n指がすべっていく。');","KWA();","EEN('label8');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
