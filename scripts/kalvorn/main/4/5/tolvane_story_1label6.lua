local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('揺らぎか。……また、お前のそばで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは、何ともないんですか？');","KWA();","NAM('カルヴォルン');","MES('俺は何も感じなんだ。揺れたのは、お前だけ\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私だけ……？\u3000じゃあ、今のは……)');","KWA();","EEN('label7');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
