local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('集まりの前に確かめた時、この頁はまだ元の\nままでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それで、あんなことを)');","KWA();","NAM('$OWNER');","NAR('刀を向けたのは、カルヴォルンさんに、自分\nの決意を見せるためだったんだ。');","KWA();","NAM('タムリゼル');","MES('殿がお許しくださった今、記録は私の望んだ\n形になりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんは、本当に残るんだ。この\n世に)');","KWA();","NAM('$OWNER');","NAR('胸の奥で、諦めかけていた何かが、静かに息\nを吹き返した。');","KWA();","EEN('label9');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
