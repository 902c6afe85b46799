local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('昨夜は、遅くまで灯りをつけて書物を読んで\nおられましたね。');","KWA();","NAM('タムリゼル');","MES('あれを見て、この方は決して務めから逃げぬ\n方だと思いました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなところまで、見てたんですか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。胸の奥が、じんと熱い)');","KWA();","EEN('label9');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
