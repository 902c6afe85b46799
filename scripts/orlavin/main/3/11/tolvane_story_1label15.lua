local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おはよう。皆はもう出かけたよ。家には僕と\n君の二人きりだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……二人きり、ですか？');","KWA();","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
