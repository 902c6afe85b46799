local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('これを。昨夜、書き出しておきました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんなにたくさん、全部タムリゼルさんが書\nいたんですか？');","KWA();","NAM('タムリゼル');","MES('城のことが記された古い記録の題と頁です。\nあなたの言う裏付けに、なりましょうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なります！\u3000これがあれば、ちゃんと資料に\n当たれます。');","KWA();","EEN('label4');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
