local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……きゃっ！？');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私の身体はふわりと宙に浮いてい\nた。');","KWA();","EEN('label12');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
