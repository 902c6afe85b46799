local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('策はわかったよ。それで、誰が何をするのか\nな。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンのことだから、もう決めてある\nんだよね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、ちゃんと聞いてたんです\nね。');","KWA();","EEN('label2');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
