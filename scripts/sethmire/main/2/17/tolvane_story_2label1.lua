local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('さてと、そろそろ帰るか。みんな腹を空かせ\nて待ってるぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、待ってください。榊さんがまだ……。');","KWA();","NAM('$OWNER');","NAR('編集長のあとを追った榊さんが、まだ戻って\nこない。');","KWA();","EEN('label2');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
