local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f8a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('閉じ込められたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('カルヴォルン');","MES('怖いか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖くないです。カルヴォルンさんが、いるか\nら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘。本当は、この時間が終わるのが怖い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっきの答え、今、聞かせてください。屋上\nまで、待てません。');","KWA();","EEN('label5');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
