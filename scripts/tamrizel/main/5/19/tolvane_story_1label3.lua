local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct112.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$OWNER');","NAR('次の瞬間、部屋がぐらりと揺れて、目の前の\n景色が飴のように歪んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まただ……あの朝と、同じ……)');","KWA();","NAM('$OWNER');","NAR('ねじれた光の向こうに、燃える天守が、一瞬\nだけ見えた気がした。');","KWA();","EEN('label4');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
