local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(花屋さんを見つけた時の顔、子どもみたい)');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは私の手を引いたまま、少\nしだけ歩く速さを上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(つないだ手から、弾む気持ちが伝わってく\nる)');","KWA();","EEN('label16');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
