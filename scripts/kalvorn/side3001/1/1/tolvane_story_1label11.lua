local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ささやいたつもりの声が、夜の部屋に思いの\nほか響く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ん……カルヴォルン、さん……？');","KWA();","NAM('$OWNER');","NAR('閉じていたまぶたが、ゆっくり上がる。');","KWA();","EEN('label12');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
