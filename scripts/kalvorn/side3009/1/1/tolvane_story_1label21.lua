local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":["sound/qk_01_3090_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('のう……お前には、見えるか？\u3000この空の星\nが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('かすかに……。明るい星が、ふたつみっつ。');","KWA();","NAM('$OWNER');","NAR('窓の向こうで、その星が、頼りなく瞬いてい\nた。');","KWA();","STO('0');","EEN('label22');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
