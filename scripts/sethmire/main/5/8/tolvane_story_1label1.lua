local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんの撮影に、私が立ち会うこ\nとになるなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長は、モデルが誰なのか何も言わなかっ\nたんです。');","KWA();","EEN('label2');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
