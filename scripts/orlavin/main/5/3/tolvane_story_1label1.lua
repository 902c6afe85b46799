local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(顔を洗ったら、少し目が覚めた)');","KWA();","NAM('$OWNER');","NAR('鏡に映る私の頬は、まだほんのり赤かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべから、ずっとどきどきしっぱなしだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しっかりしなきゃ。今度こそ、もう後がな\nいんだから)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
