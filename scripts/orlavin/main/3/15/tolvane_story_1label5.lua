local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('いいんだよ、$LASTNAMEさん。俺が好きでして\nることだから。');","KWA();","NAM('榊');","MES('トマトと、バジルの苗。オルラヴィン殿、前\nから楽しみにしてたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('住民票の手続きも、榊さんのおかげだって聞\nきました。');","KWA();","EEN('label6');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
