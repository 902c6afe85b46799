local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……話しません。誰にも言いません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でもそれは、あなたに脅されたからじゃあり\nません。私がそう決めたからです。');","KWA();","NAM('カルヴォルン');","MES('……ほう。');","KWA();","EEN('label12');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
