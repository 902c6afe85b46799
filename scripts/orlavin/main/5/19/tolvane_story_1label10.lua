local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('世界が変わってしまったのは、僕のせいなん\nだ。');","KWA();","NAM('オルラヴィン');","MES('もう城には帰らないと、僕が心の中で決めた\nから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label11');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
