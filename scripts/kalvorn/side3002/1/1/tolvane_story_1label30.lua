local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが変なことするからです！');","KWA();","NAM('カルヴォルン');","MES('起きぬお前が悪い。……次に寝坊したら、三\nつ目まで数えるぞ。');","KWA();","NAM('$OWNER');","NAR('真っ赤になって睨む$FIRSTNAMEに背を向け、俺\nは笑いを噛み殺して部屋を出た。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
