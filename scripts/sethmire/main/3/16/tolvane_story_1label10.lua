local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('今、笑ったな、$FIRSTNAMEちゃん。……どうか\nしたか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……セスマイアさんは、いい人ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……だめだ。この人の前で、ごまかすなん\nてできない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(約束したんだもの。困ったら一番に言うっ\nて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞いてもらえますか。本当に、ささいなこと\nなんですけど。');","KWA();","EEN('label11');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
