local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その瞬間、大きなトラックが水しぶきを上げ\nて、目の前を走り抜けた。');","KWA();","NAM('$OWNER');","NAR('思わず顔をかばった腕を下ろすと、向かいの\n歩道には、もう誰もいなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘……。今、確かにそこにいたのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！\u3000どこですか、セスマイア\nさん！');","KWA();","NAM('$OWNER');","NAR('私の声は、叩きつける雨音にかき消された。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
