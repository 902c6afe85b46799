local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、今ここで斬っておくのが、将たる者\nの務めか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは立ち上がりざまに刀を抜\nき、タムリゼルさんの首筋に突きつけた。');","KWA();","EEN('label8');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
