local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('でも君に出会って、初めて思えたんだ。運命\nに感謝したいって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(運命に、感謝……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてこの人は、こんなにまっすぐな言\n葉を口にできるんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大げさですよ。私はただ、皆さんを家に泊め\nているだけで……。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
