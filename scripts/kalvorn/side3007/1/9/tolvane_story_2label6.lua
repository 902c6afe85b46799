local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺の顔ばかり見ておるからだ。花を見に来た\nのであろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。さっきまで優しかったのに。');","KWA();","NAM('カルヴォルン');","MES('さあ、行くぞ。皆が待ちくたびれておる。');","KWA();","NAM('$OWNER');","NAR('袋を提げ直したカルヴォルンさんのあとを、\n私はおでこを押さえながら追いかけた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
