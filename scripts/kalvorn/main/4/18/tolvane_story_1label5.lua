local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君の家だと思う。');","KWA();","NAM('榊');","MES('だから俺は、皆が君の家に落ちてきたのは偶\n然じゃないと言ったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どうして、私なんでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のそばで起きる揺らぎ。それに、タムリ\nゼルさんの揺らぎも……)');","KWA();","NAM('$OWNER');","NAR('窓の外を、見慣れた街並みが次々と流れてい\nく。');","KWA();","EEN('label6');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
