local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、中へ入っておれ。この雨では、風\n邪をひくぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見送らせてください。最後の最後まで、ちゃ\nんと。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、ひらりと馬にまたがっ\nた。');","KWA();","NAM('カルヴォルン');","MES('……頑固な家主だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんに、似たんです。');","KWA();","EEN('label3');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
