local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('わかった。殴り込みはやめだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうしてそこまで、私のために怒って\nくれるんですか？');","KWA();","EEN('label2');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
