local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、この汁をもう一杯よこせ。');","KWA();","NAM('カルヴォルン');","MES('勘違いするなよ。腹が減っているだけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうぞ。おかわりはたくさんありますから。');","KWA();","NAM('$OWNER');","NAR('そう言いつつも、二杯目をすするカルヴォル\nンさんの顔は、どこか満足げだった。');","KWA();","EEN('label5');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
