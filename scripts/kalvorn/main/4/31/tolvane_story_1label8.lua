local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('月明かりの下で、その手の中の何かが、鈍く\n光った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？)');","KWA();","NAM('$OWNER');","NAR('それは、一挺の鉄砲だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんが、どうしてあんなものを\n持ってるの……？)');","KWA();","EEN('label9');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
