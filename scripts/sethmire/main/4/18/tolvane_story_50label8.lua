local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_2.jpg","adv/qk_02_e2_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……？');","KWA();","NAM('$OWNER');","NAR('次の瞬間、強い腕に引き寄せられて、私はセ\nスマイアさんの胸の中にいた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
