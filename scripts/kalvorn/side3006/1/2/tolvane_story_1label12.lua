local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('起きよ。朝餉の刻限は、とうに過ぎたぞ。');","KWA();","NAM('$OWNER');","NAR('ゆっくりと目を開けると、すぐ目の前に、カ\nルヴォルンさんの顔があった。');","KWA();","NAM('カルヴォルン');","MES('主を待たせる家来がどこにおる。……いや、\n今日の家来は俺か。');","KWA();","NAM('カルヴォルン');","MES('ならば、家来が主を起こしに来るのは道理で\nあろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……っ！');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
