local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さ、帰ろうぜ、$FIRSTNAMEちゃん。はぐれねえ\nように、手ぇ貸せ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、帰りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの手、大きいな)');","KWA();","EEN('NULL');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
