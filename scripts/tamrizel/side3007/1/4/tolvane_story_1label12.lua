local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は酒を調達する。宴に酒がなくては始まら\nん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('飲みすぎないでくださいね。');","KWA();","NAM('カルヴォルン');","MES('案ずるな。俺は酒に呑まれたことなど一度も\nない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それ、前にも聞いた気がする……)');","KWA();","NAM('カルヴォルン');","MES('タムリゼル、家主をよく補佐せよ。');","KWA();","EEN('label13');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
