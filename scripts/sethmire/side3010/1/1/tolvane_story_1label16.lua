local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_up.png","chara/qk_02_f16_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ち、違うぞ！\u3000今のは、その……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、わかってます！\u3000わかってますから！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。顔が熱くて、セスマイアさん\nのほうを見られない)');","KWA();","EEN('label17');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
