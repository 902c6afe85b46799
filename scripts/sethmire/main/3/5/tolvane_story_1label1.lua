local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('考えてみてください。家の広さにも、\n$LASTNAMEさんの懐にも、限りがあります。');","KWA();","NAM('榊');","MES('大の男が四人も転がり込んでは、いずれ立ち\n行かなくなります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label2');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
