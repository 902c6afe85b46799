local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならん。荷を持つのは家来の務めだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、両手いっぱいじゃないですか。');","KWA();","NAM('カルヴォルン');","MES('この程度、戦場の兵糧に比べれば、軽いもの\nだ。');","KWA();","EEN('label3');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
