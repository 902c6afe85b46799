local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よかった……。君にうまいって言ってほしく\nて、それだけで頑張ってきたんだ。');","KWA();","NAM('$OWNER');","NAR('ぐいと腕を引かれて、気づけば私は、セスマ\nイアさんの胸の中にいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……！');","KWA();","EEN('label10');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
