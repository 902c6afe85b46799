local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_1.jpg"],"sounds":["sound/qk_02_01_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('ほんとかあ？\u3000いいか、$FIRSTNAMEちゃん。ほ\nかの男の前で隙を見せるなよ。');","KWA();","NAM('セスマイア');","MES('なんて、俺が言えた義理じゃないか。ま、俺\nの前なら別にいいけどな。');","KWA();","NAM('$OWNER');","NAR('鏡に映ったセスマイアさんは、悪びれもせず\nに笑っていた。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
