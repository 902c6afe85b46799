local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は私の手からゲラを取り上げると、く\nるりと背を向けて歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、待ってください！');","KWA();","EEN('label3');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
