local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……その店が気になるのですか。いいでしょ\nう、少しだけならお付き合いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、私、そんなに見てました？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(雑貨屋さんの髪飾り、つい目で追ってた)');","KWA();","EEN('label17');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
