local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02a_lg_r.png","chara/qk_02_f3_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('ほら、家主さんもああ言ってくれてる。素直\nに甘えとけって。');","KWA();","NAM('オルラヴィン');","MES('そうそう。嵐の夜に客を追い返さないとは、\n優しいね。さすがだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ泊めるなんて、私、一言も言ってない\nのに……)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
