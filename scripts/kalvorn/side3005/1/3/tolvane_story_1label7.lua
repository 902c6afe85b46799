local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。……じゃあ、あとで\n聞いてみます。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんに頭を下げて、私は重い足取\nりで階段を上がった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
