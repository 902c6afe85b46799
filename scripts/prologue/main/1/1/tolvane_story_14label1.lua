local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct16.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本陣だなんて、冗談じゃありません。勝手に\n決めないでください！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いきなり知らない人を四人も泊めるなんて、\nできるわけないじゃないですか。');","KWA();","NAM('カルヴォルン');","MES('知らぬ仲でもなかろう。お前は夢で我らを見\nたと言うたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは……そうですけど。');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
