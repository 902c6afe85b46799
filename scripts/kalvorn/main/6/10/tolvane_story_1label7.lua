local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関の明かりの下で、カルヴォルンさんが腕\nを組んで立っていた。');","KWA();","NAM('カルヴォルン');","MES('遅い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長と榊さんと、三人で食事をしてきたん\nです。');","KWA();","NAM('カルヴォルン');","MES('顔が晴れぬな。何があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥。');","KWA();","EEN('label8');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
