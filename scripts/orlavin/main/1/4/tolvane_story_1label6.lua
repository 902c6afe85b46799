local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('同じ国？\u3000でも、城も山も見えないよ。僕の\n知っている景色とはまるで違う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('長い年月のあいだに、町の様子がすっかり変\nわってしまったんです。');","KWA();","NAM('オルラヴィン');","MES('町が変わった……。それなら、僕たちの城は\n今どうなっているんだろう。');","KWA();","NAM('オルラヴィン');","MES('殿は……城に残った皆は、無事だろうか。');","KWA();","EEN('label7');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
