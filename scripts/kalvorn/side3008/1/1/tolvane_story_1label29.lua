local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('小鳥を手に乗せるくらいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('小鳥……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(耳元で話されると、くすぐったい)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの手に導かれて、筆先がす\nうっと紙の上をすべっていく。');","KWA();","NAM('$OWNER');","NAR('さっきまでの震えた線とは、まるで別人の字\nだった。');","KWA();","NAM('カルヴォルン');","MES('そうだ。その感じを覚えておけ。');","KWA();","EEN('label30');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
