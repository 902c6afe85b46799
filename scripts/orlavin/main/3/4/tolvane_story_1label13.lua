local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんは、ひよっこなんて呼ばれ\nて……でも、あれで少し元気が出たみたい)');","KWA();","EEN('label14');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
