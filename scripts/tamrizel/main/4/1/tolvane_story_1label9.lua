local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('$LASTNAMEさんの読者コラムの件だってさ。');","KWA();","NAM('$OWNER');","NAR('男性の先輩は、声を潜めて編集長の席のほう\nをちらりと見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の原稿、ですか……？');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
