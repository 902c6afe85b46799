local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……承知しました。ですが、この方を泣かせ\nる真似をすれば、私も黙ってはいません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、私のために……？');","KWA();","NAM('タムリゼル');","MES('勘違いなさらぬよう。恩人に仇をなすのは、\n武人の恥だというだけです。');","KWA();","EEN('label9');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
