local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの、昔のこと)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞いてもいいのかな。聞いたら、困らせて\nしまうかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、知りたい。ちゃんと聞こう)');","KWA();","NAM('オルラヴィン');","MES('ただいま。誰かいるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、帰ってきた。');","KWA();","EEN('NULL');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
