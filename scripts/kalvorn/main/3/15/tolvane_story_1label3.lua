local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……主に指図をする側仕えなど、聞いたこと\nもない。');","KWA();","NAM('カルヴォルン');","MES('だが、今宵は逆だと言ったのは俺だ。従って\nやろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……たぶん。');","KWA();","EEN('label4');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
