local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('刀を抱えたまま、私は二人を追って玄関まで\n出た。');","KWA();","NAM('$OWNER');","NAR('サイレンの音は、遠くなったり近くなったり\nしながら、まだ鳴り続けている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、刀なしで大丈夫なんですか？');","KWA();","EEN('label2');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
