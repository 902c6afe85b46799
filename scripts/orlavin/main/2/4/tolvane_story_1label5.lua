local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEも見てごらん。屋根がずっと向こう\nまで続いているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にとっては、毎日見ている普通の景色です\nけど……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、足を止めて町を眺めたことなんて、\n一度もなかったかも)');","KWA();","NAM('オルラヴィン');","MES('城の物見櫓から見た景色とは、まるで違う。\nでも、嫌いじゃないな。');","KWA();","NAM('オルラヴィン');","MES('あの屋根の一つ一つに、それぞれの暮らしが\nあるんだね。');","KWA();","EEN('label6');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
