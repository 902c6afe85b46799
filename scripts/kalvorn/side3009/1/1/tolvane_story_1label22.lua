local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":["sound/qk_01_3090_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('城の空に比べれば、寂しい空だ。だが、不思\n議と嫌いではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうしてですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(星も、ろくに見えないのに……)');","KWA();","STO('0');","EEN('label23');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
