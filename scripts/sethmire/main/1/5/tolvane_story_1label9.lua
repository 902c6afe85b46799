local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('屋根の上を走ってきたもんだから、地面の道\nはさっぱりなんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。一度、家まで送ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(放っておいたら、また車の上に飛び乗りか\nねないし……)');","KWA();","EEN('label10');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
