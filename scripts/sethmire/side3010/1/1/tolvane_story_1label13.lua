local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ドアが開くのと、私が飛び出すのは、ほとん\nど同時だった。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、言い忘れてたんだけど――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、明日の――');","KWA();","NAM('$OWNER');","NAR('勢いのまま、柔らかなものが、私の唇にぶつ\nかった。');","KWA();","EEN('label14');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
