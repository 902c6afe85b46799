local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('さあ、行っておいで。君の戦場へ。');","KWA();","NAM('$OWNER');","NAR('辞めると言っていた会社に、榊さんは編集長\nの計らいで戻ってきた。');","KWA();","NAM('$OWNER');","NAR('今も別館の編集部で忙しくしながら、私の教\n育係でいてくれる。');","KWA();","NAM('$OWNER');","NAR('あの人たちのことを話せるのは、今では榊さ\nんだけだった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
